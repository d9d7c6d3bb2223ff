// How the screens' own controls appear to assistive technology: a label or a zone that acts on
// a click is a button that can be pressed, a label that does not is text, a picture an image.
#pragma once

namespace brassolie {

// Once for the whole application, before any window is read.
void installAccessibleControls();

} // namespace brassolie
