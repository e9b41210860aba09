/*
 * Keeps the status text, logs it and emits changed.
 */
#include "core/StatusText.h"

#include "core/Logging.h"

void StatusText::setStatus(const std::string& text)
{
    m_text = QString::fromStdString(text);
    qCDebug(lcCore) << "status:" << m_text;
    emit changed(m_text);
}
