// Installing the application bundle: a compressed archive behind an image header.
#pragma once

#include <string_view>

#include "services/wizard_screen.h"

namespace vexa {

enum class OldApplications { None, Remove };

// The URL ends in "location=" and the link to the bundle. True if it is installed.
bool install_ezr_apps(std::string_view url, OldApplications old_applications, const WizardScreen& screen);

}  // namespace vexa
