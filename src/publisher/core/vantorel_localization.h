#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "publisher/core/vantorel_languages.h"
#include "publisher/core/vantorel_remote_document.h"

namespace VantorelSpace {

class VantorelKit;

/// The kit's texts from the remote document, in the device's language when it is supported, else
/// English; a text missing in the chosen language falls back to English.
class VantorelLocalization {
public:
    explicit VantorelLocalization(VantorelKit& kit) : kit(kit) {}

    VantorelLanguages currentLanguage = VantorelLanguages::English;
    std::map<std::string, std::map<VantorelLanguages, std::optional<std::string>>, std::less<>>
        localizationTexts;
    static constexpr VantorelLanguages supportedLanguages[] = {
        VantorelLanguages::Arabic,
        VantorelLanguages::German,
        VantorelLanguages::English,
        VantorelLanguages::French,
        VantorelLanguages::Italian,
        VantorelLanguages::Japanese,
        VantorelLanguages::Korean,
        VantorelLanguages::Portuguese,
        VantorelLanguages::Russian,
        VantorelLanguages::Spanish,
        VantorelLanguages::Turkish,
        VantorelLanguages::Chinese,
        VantorelLanguages::ChineseTraditional,
        VantorelLanguages::ChineseSimplified,
    };
    bool keyNotFound = false;  ///< The last lookup missed its key (or had no text to give).

    /// Rebuilds the table from a document's rows and chooses the language from the device.
    void Setup(const std::optional<std::vector<LocalizationData>>& data);
    /// The key's text with "{1}".."{5}" replaced by the given values and "\n", "\t" made a line break
    /// and a tab; "NOT FOUND[key]" for a key the table lacks.
    [[nodiscard]] std::string GetLocalizedText(std::string_view key,
                                               const std::optional<std::string>& val1 = {},
                                               const std::optional<std::string>& val2 = {},
                                               const std::optional<std::string>& val3 = {},
                                               const std::optional<std::string>& val4 = {},
                                               const std::optional<std::string>& val5 = {});
    void OverrideLanguage(VantorelLanguages language) { currentLanguage = language; }
    [[nodiscard]] bool NoLocalizationKey(std::string_view key) const;

private:
    [[nodiscard]] VantorelLanguages DeviceLanguage();
    VantorelKit& kit;
};

}  // namespace VantorelSpace
