#include "platform/QtMessageBox.h"

#include <QMessageBox>

void QtMessageBox::show(const std::string& text, Icon icon)
{
    QMessageBox box(icon == Icon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon,
        QStringLiteral("Tallowick"), QString::fromStdString(text), QMessageBox::Ok, m_parent);
    box.exec();
}
