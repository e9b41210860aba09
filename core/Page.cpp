/*
 * Each page fills its own background and takes the shared frame rectangle in twips.
 */
#include "core/Page.h"

#include "core/PageControls.h"

using namespace PageControls;

Page::Page(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    place(this, frameLeft, frameTop, frameWidth, frameHeight);
}
