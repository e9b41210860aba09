#pragma once

// Whether a mouse button is down at this moment, as the display server
// sees it, whatever the program's queued events still say. Without an X
// connection the toolkit's own view answers.
bool PointerButtonHeld();
