/*
 * Writes a localised text to a label once, when the component starts. The target is the one set on
 * the component or else that of a sibling label, and a later change of language does not update
 * it.
 */
#include "publisher/core/vantorel_localization_text.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "publisher/core/vantorel_kit.h"
#include "publisher/core/vantorel_localization.h"

namespace VantorelSpace {

void VantorelLocalizationText::OnStart() {
    if (!textComponent)
        if (auto* label = GetObject().Get<VantorelTextLabel>()) textComponent = label->Target();
    if (!textComponent) {
        engine::Log::Error("No Text component attached!!");
        return;
    }
    VantorelKit* kit = VantorelKit::Current();
    std::string text;
    bool found = false;
    if (kit) {
        VantorelLocalization& localization = kit->Localization();
        text = localization.GetLocalizedText(key);
        found = !localization.keyNotFound;
    }
    // Without a live kit or a text for the key, the label's own text goes through the
    // transformation.
    if (!found) text = textComponent.get();
    // Works byte by byte; the unsigned char parameter keeps bytes above 127 within the range that
    // tolower and toupper accept.
    if (textTransformation == TextTransformation::ToLower)
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return std::tolower(c); });
    else if (textTransformation == TextTransformation::ToUpper)
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return std::toupper(c); });
    textComponent.set(text);
}

}  // namespace VantorelSpace
