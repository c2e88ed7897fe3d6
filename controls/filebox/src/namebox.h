#pragma once
// The file-name box with its OK/Cancel pair, as the file dialog and the file-name
// entries both show it: a grey box with yellow Comic text, and a pair that is neither
// the window's default nor its cancel button, with an upright OK.
#include <string>

#include "fenmorrow/ssOKCancel.h"
#include "forms/textbox.h"

namespace wendrake::detail {

// Styles the name box and sets its prompt.
void DesignNameBox(forms::TextBox& box, const std::string& prompt);
// Loads the pair with the design state both hosts give it.
void DesignOKCancel(fenmorrow::ssOKCancel& pair);

}  // namespace wendrake::detail
