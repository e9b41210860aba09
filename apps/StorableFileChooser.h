#pragma once

#include "platform/FileChooser.h"

class MessageBox;

// The file dialog of Add New and of the timer's and the player's boxes: a
// chosen file whose path holds a control character (a line break in a
// folder's name, say) is refused with a message and counts as cancelled,
// since the settings file could not keep it and every later save of the
// list or the page would fail.
class StorableFileChooser final : public FileChooser
{
public:
    StorableFileChooser(FileChooser& dialog, MessageBox& messages)
        : m_dialog(dialog)
        , m_messages(messages)
    {
    }

    std::string chooseFile(const Request& request) override;

    static constexpr const char* RefusalText
        = "The name of this file or of one of its folders holds a control character, such as a line break, "
          "which the settings cannot keep. Please rename it, or choose another file.";

private:
    FileChooser& m_dialog;
    MessageBox& m_messages;
};
