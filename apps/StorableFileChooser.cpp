/*
 * Passes the request to the wrapped dialog. When the chosen path holds a control character, it
 * shows the refusal and returns an empty path.
 */
#include "apps/StorableFileChooser.h"

#include "platform/FileSystem.h"
#include "platform/MessageBox.h"

std::string StorableFileChooser::chooseFile(const Request& request)
{
    std::string path = m_dialog.chooseFile(request);
    if (!HoldsControlCharacter(path))
        return path;
    m_messages.show(RefusalText, MessageBox::Icon::Warning);
    return {};
}
