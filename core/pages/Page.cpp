#include "core/pages/Page.h"

#include "core/pages/PageControls.h"

using namespace PageControls;

Page::Page(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    place(this, frameLeft, frameTop, frameWidth, frameHeight);
}

// A page without values or commands (the About page) binds and connects
// nothing, and runs nothing that would need stopping.
void Page::bind(const SettingsPages&) { }

void Page::connectCommands(const PageCommands&) { }

void Page::left() { }
