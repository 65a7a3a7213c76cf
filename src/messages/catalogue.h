// Picking a text from the catalogue, and telling which language is asked for. The host may replace texts, so
// keep the Message and translate it anew for each display.
#pragma once

#include <string_view>

#include "base/keys.h"
#include "base/language.h"
#include "vexa/messages.h"

namespace vexa {

// One of the tables of vexa/messages.h, or null for no message.
using Message = const char* const*;

// Null for no message.
const char* translate(Message message, Language language);

// In the language that read_language_setting last chose.
const char* pack_text(PackMessage message);

const char* input_mode_name(InputMode mode, Language language);

// The language of the user interface as the host's settings have it; English if they name none.
Language configured_language();

// By the short name that commands use, such as "german" or "pt", or by the host's setting, such as
// "german_lang"; in any case. English if it is unknown.
Language language_named(std::string_view name);

}  // namespace vexa
