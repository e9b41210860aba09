#include "core/pages/Page.h"

#include "core/pages/PageControls.h"

using namespace PageControls;

Page::Page(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    place(this, frameLeft, frameTop, frameWidth, frameHeight);
}
