#pragma once

namespace zuna {

struct Url;

// Hands a control's link to the desktop's handler for its scheme.
void openLink(const Url& url);

}  // namespace zuna
