// Cell appearance: the small text helper that the editing handlers share. The candidate text
// itself is part of the cell caption (model/zelle.h).
#pragma once

#include <string_view>

#include "model/zelle.h"

namespace zahlino {

// The whole number at the start of s (its leading decimal digits), 0 when s does not start
// with a digit. Values beyond 32767 are held at 32767.
int ZahlAmAnfang(std::u16string_view s);

}  // namespace zahlino
