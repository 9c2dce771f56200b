/*
 * Translates between language values and their names through one table, searched from the top in
 * both directions. Both functions are stateless.
 */
#include "publisher/core/vantorel_languages.h"

#include <array>
#include <utility>

namespace VantorelSpace {
namespace {

using L = VantorelLanguages;
// Both lookups take the first matching row, so a new language needs a row here or LanguageName
// reports it as "Unknown" and LanguageFromName does not find it.
constexpr std::pair<L, std::string_view> names[] = {
    {L::Afrikaans, "Afrikaans"},
    {L::Arabic, "Arabic"},
    {L::Basque, "Basque"},
    {L::Belarusian, "Belarusian"},
    {L::Bulgarian, "Bulgarian"},
    {L::Catalan, "Catalan"},
    {L::Chinese, "Chinese"},
    {L::Czech, "Czech"},
    {L::Danish, "Danish"},
    {L::Dutch, "Dutch"},
    {L::English, "English"},
    {L::Estonian, "Estonian"},
    {L::Faroese, "Faroese"},
    {L::Finnish, "Finnish"},
    {L::French, "French"},
    {L::German, "German"},
    {L::Greek, "Greek"},
    {L::Hebrew, "Hebrew"},
    {L::Hungarian, "Hungarian"},
    {L::Icelandic, "Icelandic"},
    {L::Indonesian, "Indonesian"},
    {L::Italian, "Italian"},
    {L::Japanese, "Japanese"},
    {L::Korean, "Korean"},
    {L::Latvian, "Latvian"},
    {L::Lithuanian, "Lithuanian"},
    {L::Norwegian, "Norwegian"},
    {L::Polish, "Polish"},
    {L::Portuguese, "Portuguese"},
    {L::Romanian, "Romanian"},
    {L::Russian, "Russian"},
    {L::SerboCroatian, "SerboCroatian"},
    {L::Slovak, "Slovak"},
    {L::Slovenian, "Slovenian"},
    {L::Spanish, "Spanish"},
    {L::Swedish, "Swedish"},
    {L::Thai, "Thai"},
    {L::Turkish, "Turkish"},
    {L::Ukrainian, "Ukrainian"},
    {L::Vietnamese, "Vietnamese"},
    {L::ChineseSimplified, "ChineseSimplified"},
    {L::ChineseTraditional, "ChineseTraditional"},
    {L::Unknown, "Unknown"},
    {L::Hindi, "Hindi"},
};

}  // namespace

std::string_view LanguageName(VantorelLanguages language) {
    for (const auto& [value, name] : names)
        if (value == language) return name;
    return "Unknown";
}

std::optional<VantorelLanguages> LanguageFromName(std::string_view name) {
    // This spelling has no row in the table, so it is matched before the search.
    if (name == "Hugarian") return VantorelLanguages::Hugarian;
    // Names must match exactly, case included: "English" is found, "english" gives no value.
    // "Unknown" is a row as well and gives the value Unknown, so callers have to test for both
    // outcomes.
    for (const auto& [value, n] : names)
        if (n == name) return value;
    return std::nullopt;
}

}  // namespace VantorelSpace
