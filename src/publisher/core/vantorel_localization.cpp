/*
 * Chooses the display language and looks texts up in a table built from the remote document. Setup
 * clears and fills the table and sets the language; GetLocalizedText then reads both, fills in the
 * placeholders and leaves its outcome in keyNotFound. A caller that needs this flag must read it
 * before the next lookup.
 */
#include "publisher/core/vantorel_localization.h"

#include <algorithm>
#include <exception>

#include "device/platform.h"
#include "engine/core/log.h"
#include "publisher/core/vantorel_kit.h"

namespace VantorelSpace {
namespace {

// The search goes on behind the inserted text, so a value that itself contains `from` is not
// replaced again and the loop ends.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

// The platform's language name comes first. If it throws, is not recognised or is Unknown, the
// default locale decides: "hi" gives Hindi, and everything else, a failure included, gives
// English.
VantorelLanguages VantorelLocalization::DeviceLanguage() {
    device::Platform& platform = kit.Devices().platform;
    std::optional<VantorelLanguages> language;
    try {
        language = LanguageFromName(platform.SystemLanguage());
    } catch (const std::exception& e) {
        engine::Log::Warning("[Vantorel] the system language: {}", e.what());
    }
    if (language && *language != VantorelLanguages::Unknown) return *language;
    try {
        return platform.DefaultLocaleLanguage() == "hi" ? VantorelLanguages::Hindi
                                                        : VantorelLanguages::English;
    } catch (const std::exception& e) {
        engine::Log::Warning("[Vantorel] the default locale: {}", e.what());
        return VantorelLanguages::English;
    }
}

void VantorelLocalization::Setup(const std::optional<std::vector<LocalizationData>>& data) {
    localizationTexts.clear();
    VantorelLanguages language = DeviceLanguage();
    const auto& supported = supportedLanguages;
    if (std::find(std::begin(supported), std::end(supported), language) == std::end(supported)) {
        engine::Log::Warning("Lanugage: {} is not supported! Changing to English!", LanguageName(language));
        language = VantorelLanguages::English;
    }
    currentLanguage = language;
    // The language is already chosen here, so a document without texts still sets it and leaves
    // the table empty.
    if (!data) return;
    using L = VantorelLanguages;
    for (const LocalizationData& row : *data) {
        localizationTexts.erase(row.code);
        // When a code occurs twice, the later row wins. The one Chinese text serves all three
        // Chinese values.
        localizationTexts[row.code] = {
            {L::Arabic, row.ar},
            {L::German, row.de},
            {L::English, row.en},
            {L::French, row.fr},
            {L::Italian, row.it},
            {L::Japanese, row.jp},
            {L::Korean, row.ko},
            {L::Portuguese, row.pt},
            {L::Russian, row.ru},
            {L::Spanish, row.sp},
            {L::Turkish, row.tr},
            {L::Chinese, row.zh},
            {L::ChineseTraditional, row.zh},
            {L::ChineseSimplified, row.zh},
            {L::Hindi, row.hi},
        };
    }
}

std::string VantorelLocalization::GetLocalizedText(std::string_view key,
                                                   const std::optional<std::string>& val1,
                                                   const std::optional<std::string>& val2,
                                                   const std::optional<std::string>& val3,
                                                   const std::optional<std::string>& val4,
                                                   const std::optional<std::string>& val5) {
    keyNotFound = false;
    auto row = localizationTexts.find(key);
    // A missing key returns a visible marker, while a row with no text in either language returns
    // an empty string. Both set keyNotFound.
    if (row == localizationTexts.end()) {
        keyNotFound = true;
        return "NOT FOUND[" + std::string(key) + "]";
    }
    const auto& texts = row->second;
    std::optional<std::string> chosen;
    if (auto it = texts.find(currentLanguage); it != texts.end()) chosen = it->second;
    // A translation the document lacks falls back to English.
    if (!chosen)
        if (auto english = texts.find(VantorelLanguages::English); english != texts.end())
            chosen = english->second;
    if (!chosen) {
        keyNotFound = true;
        return {};
    }
    std::string text = *chosen;
    const std::optional<std::string>* values[] = {&val1, &val2, &val3, &val4, &val5};
    // Value 1 fills "{1}" and so on. An unset value leaves its placeholder: "Level {1} of {2}"
    // with only "3" gives "Level 3 of {2}". An empty value removes it.
    for (int i = 0; i < 5; ++i)
        if (*values[i]) ReplaceAll(text, "{" + std::to_string(i + 1) + "}", **values[i]);
    // The document's two characters, backslash and letter, become one control character. This runs
    // after the filling, so it applies to the inserted values too.
    ReplaceAll(text, "\\n", "\n");
    ReplaceAll(text, "\\t", "\t");
    return text;
}

// Tests only for the row, so it can be false for a key whose lookup still finds no text. It leaves
// keyNotFound alone.
bool VantorelLocalization::NoLocalizationKey(std::string_view key) const {
    return localizationTexts.find(key) == localizationTexts.end();
}

}  // namespace VantorelSpace
