/*
 * Builds the title bar glyphs as small RGB32 images. draw fills the image with the background
 * colour, then sets each listed column of each listed row to the stroke colour. Rows that share
 * the same columns are grouped in one entry.
 */
#include "controls/TitleGlyphs.h"

#include <initializer_list>
#include <utility>

namespace {

// Rows listed with the columns of their white pixels; unlisted rows are
// all background.
using Rows = std::initializer_list<std::pair<std::initializer_list<int>, std::initializer_list<int>>>;

QImage draw(int width, int height, Rows rows)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(TitleGlyphs::background);
    for (const auto& [rowNumbers, columns] : rows)
        for (const int row : rowNumbers)
            for (const int column : columns)
                image.setPixelColor(column, row, TitleGlyphs::stroke);
    return image;
}

} // namespace

namespace TitleGlyphs {

QImage alwaysOnTop()
{
    // Rows 2 to 6 across columns 2 to 8 give a solid white block of 7 by 5 pixels.
    return draw(11, 9, { { { 2, 3, 4, 5, 6 }, { 2, 3, 4, 5, 6, 7, 8 } } });
}

QImage trayArrow()
{
    // Each entry pairs two mirrored rows, such as rows 1 and 5; row 3 is the point. Each row sets
    // two 2-pixel strokes, which together form the two chevrons.
    return draw(9, 7,
        {
            { { 1, 5 }, { 1, 2, 4, 5 } },
            { { 2, 4 }, { 2, 3, 5, 6 } },
            { { 3 }, { 3, 4, 6, 7 } },
        });
}

QImage closeCross()
{
    // Mirrored row pairs step inward by one column per row until they meet at rows 6 and 7,
    // forming the diagonals.
    return draw(15, 14,
        {
            { { 2, 3, 10, 11 }, { 3, 4, 10, 11 } },
            { { 4, 9 }, { 4, 5, 9, 10 } },
            { { 5, 8 }, { 5, 6, 8, 9 } },
            { { 6, 7 }, { 6, 7, 8 } },
        });
}

} // namespace TitleGlyphs
