#pragma once

#include "controls/ButtonHover.h"

class Pacer;

enum class CommandButtonFace { Normal, Hover, Pressed };

// The push button's states, driven by movement reports, presses and
// releases. Positions and sizes are in twips; movement reports are relative
// to the face while it holds the capture, so the face's 45-twip inset makes
// the outside test lopsided. Pauses run through the pacer, which may serve
// other events (this button's own among them) in the middle of a step.
class CommandButtonLogic : public ButtonHover<CommandButtonFace>
{
public:
    using Face = CommandButtonFace;

    static constexpr double captionShiftStep = 8;
    static constexpr int pauseMs = 10;

    CommandButtonLogic(Pacer& pacer, ButtonHooks hooks);

    void mouseMove(double x, double y, double width, double height);
    void press();
    void release();
    // The layout puts the caption back at its centred place.
    void layout() { m_captionShift = 0; }

    QColor faceColour() const { return colour(m_face); }
    static QColor colour(Face face);
    // How far the caption stands right of and below its centred place.
    double captionShift() const { return m_captionShift; }

private:
    void pause();

    Pacer& m_pacer;
    double m_captionShift = 0;
    // After a release the face stays lit and holds the capture with the
    // flag clear, until the next report.
    bool m_litAfterRelease = false;
};
