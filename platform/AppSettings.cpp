/*
 * Turns a JSON object into checked settings, driven by one table that ties each key to a field, a
 * reader and a printer. Parse starts from the defaults, looks up each key of the object and lets
 * the table entry check and store the value; the help text walks the same table and prints the
 * defaults through the same entries. Readers throw Invalid without knowing their key, and Parse
 * turns that into a SettingsError that names source and key. The first problem ends the parse, so
 * a caller gets complete settings or an exception.
 */
#include "platform/AppSettings.h"

#include "platform/QuotedText.h"
#include "platform/SettingsError.h"
#include "platform/TextFile.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <limits>
#include <set>
#include <sstream>
#include <utility>

namespace Platform {

namespace {

using Json = nlohmann::json;

// A value that a key does not accept; Parse adds the source and the key.
struct Invalid {
    std::string problem;
};

// Values are echoed as ASCII JSON, so a message stays on one line and can be cut anywhere.
std::string Shown(const Json& value)
{
    constexpr std::size_t kMaxShown = 60;
    // The indent of -1 keeps the dump on one line, true escapes everything outside ASCII, and the
    // replace handler puts a substitute for broken UTF-8 where the default handler would throw.
    std::string text = value.dump(-1, ' ', true, Json::error_handler_t::replace);
    // The limit counts the dumped text, quotes and escapes included: a 100-letter string dumps to
    // 102 characters and is shown as its first 60 followed by three dots.
    return text.size() > kMaxShown ? text.substr(0, kMaxShown) + "..." : text;
}

// Does not return, so the readers call it as a guard and may treat the value as valid on the next
// line.
[[noreturn]] void Reject(const Json& value, std::string_view expected)
{
    throw Invalid{"expected " + std::string(expected) + ", got " + Shown(value)};
}

// ---- checks of text values

using TextCheck = void (*)(const std::string&);

bool HasBlankOrControl(std::string_view text)
{
    // Taking the bytes as unsigned matters: where char is signed, the bytes of a non-ASCII UTF-8
    // letter would be negative and count as control characters. As it stands, bytes from 0x80 up
    // pass.
    return std::any_of(text.begin(), text.end(),
                       [](unsigned char c) { return c <= 0x20 || c == 0x7F; });
}

void CheckWord(const std::string& text)
{
    if (text.empty() || HasBlankOrControl(text))
        throw Invalid{"must be non-empty without blanks"};
}

void CheckAnyText(const std::string&) {}

bool HasHost(std::string_view url, std::string_view scheme)
{
    // The strict size comparison guarantees a character after the scheme, which the last test then
    // reads. A slash there means the host is empty, so the address is refused. The scheme is
    // compared case by case, in lower case only.
    return url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme
        && url[scheme.size()] != '/';
}

void CheckAddress(const std::string& url, std::string_view scheme)
{
    if (!HasHost(url, scheme) || HasBlankOrControl(url))
        throw Invalid{"must be an " + std::string(scheme) + " address without blanks"};
}

void CheckHttpsUrl(const std::string& url) { CheckAddress(url, "https://"); }

// Plain HTTP is allowed only to this machine, for a local test server.
bool IsLoopbackHttp(std::string_view url)
{
    for (std::string_view host : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        // The host must be followed by the end, a port or a path. Without this test a longer name
        // that merely begins with "localhost" would count as this machine.
        if (url.substr(0, host.size()) == host
            && (url.size() == host.size() || url[host.size()] == ':' || url[host.size()] == '/'))
            return true;
    }
    return false;
}

// The sender appends "/action?query", so the base must end neither in "/" nor in a query; no
// user part either, which could move "http://127.0.0.1:1@host" off this machine.
void CheckStatsUrl(const std::string& url)
{
    // Empty is a valid value that turns statistics off. Returning here also keeps the call of
    // back() below away from an empty string.
    if (url.empty())
        return;
    // A loopback address skips only the https rule; the checks below hold for both kinds. A
    // loopback host with ":1@host" after it passes the loopback test because of the colon and is
    // then refused for its "@".
    if (!IsLoopbackHttp(url))
        CheckAddress(url, "https://");
    if (HasBlankOrControl(url) || url.find_first_of("?#@") != std::string::npos || url.back() == '/')
        throw Invalid{"must be a base address without blanks, user, query or trailing \"/\""};
}

void CheckEmail(const std::string& email)
{
    const auto at = email.find('@');
    // Needs exactly one "@" with something before it, a dot somewhere after it, and no dot at the
    // very end. An empty text has no "@", so the chain stops before it reaches back().
    const bool shaped = at != std::string::npos && at > 0 && email.find('@', at + 1) == std::string::npos
        && email.find('.', at) != std::string::npos && email.back() != '.';
    if (!shaped || HasBlankOrControl(email))
        throw Invalid{"must be an e-mail address like name@example.com"};
}

// It ends up in a store address, so only the characters of a package name may pass.
void CheckPackageId(const std::string& id)
{
    // Walks the name once, remembering whether the next character opens a segment. In "a.b1" the
    // "a" clears the flag, the dot sets it and raises the count to 2, "b" clears it and "1" is
    // accepted. "a.1b" fails at the "1", since a segment must open with a letter, and "a..b" fails
    // at the second dot.
    bool atSegmentStart = true;
    int segments = 1;
    for (char c : id) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digitOrUnderscore = (c >= '0' && c <= '9') || c == '_';
        if (c == '.' && !atSegmentStart) {
            atSegmentStart = true;
            ++segments;
        } else if (letter || (digitOrUnderscore && !atSegmentStart)) {
            atSegmentStart = false;
        } else {
            throw Invalid{"must be a package name like com.example.game"};
        }
    }
    // Catches what the loop cannot see: an empty name or a trailing dot leaves the flag set, and a
    // single word has only one segment.
    if (atSegmentStart || segments < 2)
        throw Invalid{"must be a package name like com.example.game"};
}

void CheckTestDeviceId(const std::string& id)
{
    // std::isxdigit is defined only for values of an unsigned char (and EOF), hence the parameter
    // type. An empty text passes all_of and is refused by the length check.
    const bool hex = std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c); });
    if (id.size() != 32 || !hex)
        throw Invalid{"must be 32 hexadecimal digits"};
}

// ---- the table

struct Entry {
    // Key and type are views, so they must refer to text that outlives the table; string literals
    // do. The meaning is owned because Choice assembles it at run time.
    std::string_view key;
    std::string_view type;
    std::string meaning;
    // Checks the value before storing it and throws Invalid if it does not fit, leaving the field
    // as it was.
    std::function<void(const Json&, AppSettings&)> read;
    // The inverse of read: gives the field's current value as JSON text.
    std::function<std::string(const AppSettings&)> show;
};

Entry Text(std::string_view key, std::string AppSettings::*member, TextCheck check,
           std::string_view meaning)
{
    return {key, "string", std::string(meaning),
            [member, check](const Json& value, AppSettings& settings) {
                if (!value.is_string())
                    Reject(value, "a string");
                // The check sees the string before the assignment, so a refused text never reaches
                // the settings.
                check(value.get_ref<const std::string&>());
                settings.*member = value.get<std::string>();
            },
            [member](const AppSettings& settings) { return Json(settings.*member).dump(); }};
}

Entry Flag(std::string_view key, bool AppSettings::*member, std::string_view meaning)
{
    return {key, "bool", std::string(meaning),
            [member](const Json& value, AppSettings& settings) {
                // Only the JSON literals true and false pass; 0, 1 and "true" are refused.
                if (!value.is_boolean())
                    Reject(value, "true or false");
                settings.*member = value.get<bool>();
            },
            [member](const AppSettings& settings) { return Json(settings.*member).dump(); }};
}

// The order of the tests picks the message. The parser stores whole numbers without a minus sign
// as unsigned and those with one as signed, so -3 passes the first test and fails the second,
// while 3.0 is a floating-point value and fails the first. The upper limit is compared in 64 bits
// before the cast: 2147483648 is refused where int has 32 bits, instead of wrapping to a negative
// count.
int ReadCount(const Json& value)
{
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (!value.is_number_integer())
        Reject(value, "a whole number");
    if (!value.is_number_unsigned())
        Reject(value, "a whole number of at least 0");
    if (value.get<std::uint64_t>() > kMax)
        Reject(value, "a whole number up to " + std::to_string(kMax));
    return static_cast<int>(value.get<std::uint64_t>());
}

Entry Count(std::string_view key, int AppSettings::*member, std::string_view meaning)
{
    return {key, "int >= 0", std::string(meaning),
            [member](const Json& value, AppSettings& settings) { settings.*member = ReadCount(value); },
            [member](const AppSettings& settings) { return std::to_string(settings.*member); }};
}

Entry Seconds(std::string_view key, double AppSettings::*member, std::string_view meaning)
{
    return {key, "seconds >= 0", std::string(meaning),
            [member](const Json& value, AppSettings& settings) {
                // The type test has to come first, because get<double>() on a string or other
                // non-number throws a JSON exception, which Parse does not catch around the
                // readers. Whole numbers are accepted too, so 2 is read as 2.0.
                if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0)
                    Reject(value, "a number of seconds of at least 0");
                settings.*member = value.get<double>();
            },
            [member](const AppSettings& settings) { return Json(settings.*member).dump(); }};
}

template <typename T>
using Names = std::vector<std::pair<std::string_view, T>>;

template <typename T>
std::string NameList(const Names<T>& names)
{
    std::string list;
    // The separator goes before every name but the first, giving "accept" | "decline" | "error".
    for (const auto& [name, unused] : names)
        list += (list.empty() ? "\"" : " | \"") + std::string(name) + "\"";
    return list;
}

// Both lambdas keep a reference to the list, not a copy, so it must live as long as the table; the
// lists passed in are constants at namespace scope.
template <typename T>
Entry Choice(std::string_view key, T AppSettings::*member, const Names<T>& names, std::string_view meaning)
{
    return {key, "choice", std::string(meaning) + ": " + NameList(names),
            [member, &names](const Json& value, AppSettings& settings) {
                // The string test inside the predicate lets a value of another type match nothing,
                // so it is refused with the list of names; get_ref on such a value would throw.
                const auto found = std::find_if(names.begin(), names.end(),
                                                [&](const auto& n) { return value.is_string() && n.first == value.get_ref<const std::string&>(); });
                if (found == names.end())
                    Reject(value, "one of " + NameList(names));
                settings.*member = found->second;
            },
            [member, &names](const AppSettings& settings) {
                // The result is used without an end check, so every value the field can hold needs
                // a row in the list. A new enumerator must be added there as well.
                const auto found = std::find_if(names.begin(), names.end(),
                                                [&](const auto& n) { return n.second == settings.*member; });
                return "\"" + std::string(found->first) + "\"";
            }};
}

template <typename T>
using Letters = std::vector<std::pair<char, T>>;

template <typename T>
std::string LetterList(const Letters<T>& letters)
{
    std::string list;
    for (const auto& [letter, unused] : letters)
        list += letter;
    return list;
}

template <typename T>
Entry Pattern(std::string_view key, std::vector<T> AppSettings::*member, const Letters<T>& letters,
              std::string_view meaning)
{
    return {key, "pattern", std::string(meaning),
            [member, &letters](const Json& value, AppSettings& settings) {
                // Empty patterns are refused because At repeats the last outcome, at size() - 1,
                // and an empty vector has none.
                const std::string expected = "a non-empty string of the letters " + LetterList(letters);
                if (!value.is_string() || value.get_ref<const std::string&>().empty())
                    Reject(value, expected);
                // Collected apart from the settings and moved in only when every letter is known.
                // With the load letters, "LLE" becomes Loaded, Loaded, Error; "LX" is refused at
                // the X and the old pattern stays.
                std::vector<T> pattern;
                for (char c : value.get_ref<const std::string&>()) {
                    const auto found = std::find_if(letters.begin(), letters.end(),
                                                    [c](const auto& l) { return l.first == c; });
                    if (found == letters.end())
                        Reject(value, expected);
                    pattern.push_back(found->second);
                }
                settings.*member = std::move(pattern);
            },
            [member, &letters](const AppSettings& settings) {
                // Maps each outcome back to its letter, so Loaded, Error prints as "LE". As in
                // Choice, each outcome must have a row in the list.
                std::string text;
                for (T result : settings.*member)
                    text += std::find_if(letters.begin(), letters.end(),
                                         [result](const auto& l) { return l.second == result; })->first;
                return "\"" + text + "\"";
            }};
}

using LoadResult = AppSettings::LoadResult;
using ShowResult = AppSettings::ShowResult;
using ConsentAnswer = AppSettings::ConsentAnswer;
using PrivacyOptions = AppSettings::PrivacyOptions;

// These four lists serve reading, printing and error messages alike, so names and values must be
// unique within a list; a search takes the first match.
const Letters<LoadResult> kLoadLetters{
    {'L', LoadResult::Loaded}, {'E', LoadResult::Error}, {'N', LoadResult::NoAd}};
const Letters<ShowResult> kShowLetters{{'S', ShowResult::Shown},
                                       {'C', ShowResult::ClosedEarly},
                                       {'F', ShowResult::Failed},
                                       {'U', ShowResult::Unshowable}};
const Names<ConsentAnswer> kConsentAnswers{
    {"accept", ConsentAnswer::Accept}, {"decline", ConsentAnswer::Decline}, {"error", ConsentAnswer::Error}};
const Names<PrivacyOptions> kPrivacyOptions{{"unknown", PrivacyOptions::Unknown},
                                            {"not-required", PrivacyOptions::NotRequired},
                                            {"required", PrivacyOptions::Required}};

using S = AppSettings;

// Every key, once. Adding a setting is one line here and one field in the header.
const std::vector<Entry>& Table()
{
    // Built on the first call and kept for the rest of the run, so pointers to its entries stay
    // valid. The order of the rows is the order of the help lines.
    static const std::vector<Entry> table{
        Text("statsUrl", &S::statsUrl, CheckStatsUrl, "statistics server base URL, https (http only to this machine), no trailing /; empty: no statistics"),
        Text("interstitialUnitId", &S::interstitialUnitId, CheckWord, "interstitial ad-unit identifier"),
        Text("rewardedUnitId", &S::rewardedUnitId, CheckWord, "rewarded ad-unit identifier"),
        Text("testDeviceId", &S::testDeviceId, CheckTestDeviceId, "test-device identifier given to the ad network"),
        Text("packageId", &S::packageId, CheckPackageId, "the app's package identifier, used in the store link"),
        Text("privacyPolicyUrl", &S::privacyPolicyUrl, CheckHttpsUrl, "privacy policy opened from the about panel"),
        Text("contactEmail", &S::contactEmail, CheckEmail, "contact address of the about panel's e-mail link"),
        Flag("adsEnabled", &S::adsEnabled, "false: advertising off, the ad network is never started, no ad is shown, rewarded ads answer as not loaded"),
        Seconds("adLoadLatencySeconds", &S::adLoadLatencySeconds, "test network: real time from a load request to its answer"),
        Pattern("interstitialLoadPattern", &S::interstitialLoadPattern, kLoadLetters, "test network: interstitial loads, L loaded, E error, N no ad; last repeats"),
        Pattern("rewardedLoadPattern", &S::rewardedLoadPattern, kLoadLetters, "test network: rewarded loads, L loaded, E error, N no ad; last repeats"),
        Pattern("interstitialShowPattern", &S::interstitialShowPattern, kShowLetters, "test network: interstitial shows, S shown, C closed early, F fails, U unshowable; last repeats"),
        Pattern("rewardedShowPattern", &S::rewardedShowPattern, kShowLetters, "test network: rewarded shows, S watched (rewarded), C closed early (no reward), F fails, U unshowable; last repeats"),
        Count("rewardAmount", &S::rewardAmount, "test network: amount in the reward callback (the game ignores it)"),
        Text("rewardType", &S::rewardType, CheckAnyText, "test network: type in the reward callback (the game ignores it)"),
        Seconds("headlessAdCloseSeconds", &S::headlessAdCloseSeconds, "test network and consent forms: a shown ad closes itself, a form answers itself, after this real time in headless runs"),
        Flag("consentUpdateError", &S::consentUpdateError, "consent: the information update fails (ads stay off)"),
        Flag("consentFormRequired", &S::consentFormRequired, "consent: a form is shown at start; without one ads are allowed"),
        Choice("consentFormAnswer", &S::consentFormAnswer, kConsentAnswers, "consent: the form's answer in headless runs"),
        Choice("privacyOptionsStatus", &S::privacyOptionsStatus, kPrivacyOptions, "consent: privacy-options requirement (required shows the privacy entry)"),
        Count("levelsSolvedTotalRequired", &S::levelsSolvedTotalRequired, "interstitials: levels solved over all runs before the first one"),
        Count("levelsSolvedInSessionRequired", &S::levelsSolvedInSessionRequired, "interstitials: levels to solve in a run before the first one"),
        Count("requiredSecondsBetweenAds", &S::requiredSecondsBetweenAds, "interstitials: least time between two"),
        Count("levelsToShowAd", &S::levelsToShowAd, "interstitials: solved levels after one that make the next due"),
        Count("secondsToShowAd", &S::secondsToShowAd, "interstitials: time after one that makes the next due"),
    };
    return table;
}

// Compares keys exactly, case included, and returns null for an unknown key, which Parse reports.
const Entry* FindEntry(std::string_view key)
{
    const auto& table = Table();
    const auto found = std::find_if(table.begin(), table.end(), [key](const Entry& e) { return e.key == key; });
    return found == table.end() ? nullptr : &*found;
}

[[noreturn]] void Fail(std::string_view source, const std::string& problem)
{
    throw SettingsError(std::string(source) + ": " + problem);
}

// Going through Shown escapes control characters in a key and cuts a long one, as for values.
std::string QuotedKey(const std::string& key) { return Shown(Json(key)); }

// nlohmann keeps the last of two equal keys silently; a settings file with both is a mistake.
Json ParseObjectText(std::string_view json, std::string_view source)
{
    std::set<std::string> topLevelKeys;
    // Runs during the parse, while both copies of a key are still seen. Depth 1 means the keys of
    // the outermost object; insert reports false in second when the key was there already. Equal
    // keys deeper down are not looked at.
    const auto rejectDuplicates = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::key && depth == 1
            && !topLevelKeys.insert(parsed.get<std::string>()).second)
            Fail(source, "key " + QuotedKey(parsed.get<std::string>()) + " given twice");
        // Returning true keeps the parsed item; false would drop it from the result.
        return true;
    };
    try {
        return Json::parse(json.begin(), json.end(), rejectDuplicates);
    } catch (const Json::exception& error) {  // syntax errors, and numbers beyond a double
        // The message quotes the bytes last read, which may be control bytes (DEL included).
        const std::string what = error.what();
        // The library's text starts with a bracketed tag such as "[json.exception.parse_error.101]
        // ". Skipping to two past the first closing bracket removes the tag and its blank.
        Fail(source, "not valid JSON: " + QuotedText::EscapeControls(what.substr(what.find(']') + 2)));
    }
}

}  // namespace

AppSettings AppSettings::Defaults() { return AppSettings{}; }

AppSettings AppSettings::Parse(std::string_view json, std::string_view source)
{
    const Json root = ParseObjectText(json, source);
    if (!root.is_object())
        Fail(source, std::string("expected a JSON object, got ") + root.type_name());
    // Keys the text leaves out keep their defaults, so an empty object yields exactly the
    // defaults.
    AppSettings settings = Defaults();
    // The object iterates in sorted key order, not in the order of the text. With errors in both
    // rewardAmount and adsEnabled, the one in adsEnabled is reported, wherever it stands.
    for (const auto& [key, value] : root.items()) {
        const Entry* entry = FindEntry(key);
        if (entry == nullptr)
            Fail(source, "unknown key " + QuotedKey(key));
        try {
            entry->read(value, settings);
        } catch (const Invalid& invalid) {
            // For the value 1 the message reads: settings: key "adsEnabled": expected true or
            // false, got 1.
            Fail(source, "key " + QuotedKey(key) + ": " + invalid.problem);
        }
    }
    return settings;
}

AppSettings AppSettings::Load(const std::filesystem::path& file)
{
    std::string problem;
    const auto text = TextFile::Read(file, problem);
    if (!text)
        Fail(file.string(), problem);
    // Passing the file name as source makes errors in the content name the file just as a failed
    // read does.
    return Parse(*text, file.string());
}

std::vector<AppSettings::KeyInfo> AppSettings::Describe()
{
    // The printed defaults come from a real default object, so the help follows a changed field
    // initializer without further edits.
    const AppSettings defaults = Defaults();
    std::vector<KeyInfo> keys;
    for (const Entry& entry : Table())
        keys.push_back({std::string(entry.key), std::string(entry.type), entry.show(defaults),
                        entry.meaning});
    return keys;
}

std::vector<std::string> AppSettings::HelpLines()
{
    std::vector<std::string> lines;
    for (const KeyInfo& info : Describe()) {
        std::ostringstream line;
        // std::left stays in force for the stream, but setw covers only the next item and is
        // therefore repeated. It pads without cutting: the longest key has 29 characters and the
        // longest type 12, so both columns line up. Longer ones would push the rest of their line
        // to the right.
        line << "  " << std::left << std::setw(31) << info.key << " " << std::setw(13) << info.type
             << " default " << info.defaultValue << ": " << info.meaning;
        lines.push_back(line.str());
    }
    return lines;
}

}  // namespace Platform
