/*
 * Shows the text in a modal box titled Tallowick with one OK button, blocking until it is
 * dismissed.
 */
#include "platform/QtMessageBox.h"

#include <QMessageBox>

void QtMessageBox::show(const std::string& text, Icon icon)
{
    // Critical and Warning get Qt's matching icons; any other kind shows none.
    const QMessageBox::Icon shown = icon == Icon::Critical ? QMessageBox::Critical
        : icon == Icon::Warning                            ? QMessageBox::Warning
                                                           : QMessageBox::NoIcon;
    QMessageBox box(shown,
        QStringLiteral("Tallowick"), QString::fromStdString(text), QMessageBox::Ok, m_parent);
    box.exec();
}
