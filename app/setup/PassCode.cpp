/*
 * Turns passwords into salted PBKDF2-HMAC-SHA256 pass codes and checks entries against stored
 * codes. makePassCode derives a digest with a fresh 16-byte salt and writes scheme, rounds, salt
 * and digest as one '$'-separated text. Checking reads that text back through parseDigest, derives
 * again with the code's own rounds and salt, and compares the digests with CRYPTO_memcmp.
 * passCodeAccepts sends a text down that route when it starts with the scheme and otherwise to the
 * plain comparison, while masterPasswordAccepts takes only the digest route.
 */
#include "app/setup/PassCode.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

namespace setup {
namespace {

constexpr std::string_view kScheme = "pbkdf2_sha256";
constexpr char kSeparator = '$';
// What current guidance asks of PBKDF2-HMAC-SHA256; each code carries its own count.
constexpr int kRounds = 600000;
// The upper bound on rounds read from a stored code, so a damaged code cannot ask for an unbounded
// derivation. Seven digits also keep the parse within int.
constexpr int kMostRounds = 9999999;
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kDigestBytes = 32;

using Salt = std::array<unsigned char, kSaltBytes>;
using DigestBytes = std::array<unsigned char, kDigestBytes>;

struct Digest {
    int rounds = 0;
    Salt salt{};
    DigestBytes digest{};
};

// Nothing when OpenSSL reports failure; the password is derived from its UTF-8 bytes.
std::optional<DigestBytes> derive(const QString& password, int rounds, const Salt& salt)
{
    const QByteArray text = password.toUtf8();
    DigestBytes out{};
    if (PKCS5_PBKDF2_HMAC(text.constData(), static_cast<int>(text.size()), salt.data(),
                          static_cast<int>(salt.size()), rounds, EVP_sha256(),
                          static_cast<int>(out.size()), out.data()) != 1)
        return std::nullopt;
    return out;
}

// Two lower-case digits per byte, high nibble first: 0x3F becomes "3f", so a salt is 32 characters
// and a digest 64.
template <std::size_t N>
std::string toHex(const std::array<unsigned char, N>& bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (const unsigned char byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Needs exactly two characters per byte, in either case; any other length or any non-hex character
// rejects the whole text.
template <std::size_t N>
bool fromHex(std::string_view text, std::array<unsigned char, N>& bytes)
{
    if (text.size() != 2 * N)
        return false;
    for (std::size_t i = 0; i < N; ++i) {
        const int high = hexValue(text[2 * i]);
        const int low = hexValue(text[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes[i] = static_cast<unsigned char>(high * 16 + low);
    }
    return true;
}

// Checks the prefix only: "pbkdf2_sha256$" alone passes here and then fails in parseDigest.
bool hasDigestScheme(std::string_view text)
{
    return text.size() > kScheme.size() && text.substr(0, kScheme.size()) == kScheme &&
           text[kScheme.size()] == kSeparator;
}

// A digest-form text taken apart; nothing when any part is malformed.
std::optional<Digest> parseDigest(std::string_view text)
{
    if (!hasDigestScheme(text))
        return std::nullopt;
    text.remove_prefix(kScheme.size() + 1);
    // Exactly rounds, salt and digest follow the scheme.
    const auto first = text.find(kSeparator);
    if (first == std::string_view::npos)
        return std::nullopt;
    const auto second = text.find(kSeparator, first + 1);
    if (second == std::string_view::npos || text.find(kSeparator, second + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string_view rounds = text.substr(0, first);
    const std::string_view salt = text.substr(first + 1, second - first - 1);
    const std::string_view digest = text.substr(second + 1);

    Digest parsed;
    if (rounds.empty())
        return std::nullopt;
    // The rounds must be all digits, with no leading zero, and lie between 1 and kMostRounds:
    // "600000" passes, while "0600000", "-5" and "12a" do not.
    const auto [end, error] = std::from_chars(rounds.data(), rounds.data() + rounds.size(), parsed.rounds);
    const bool roundsValid = error == std::errc() && end == rounds.data() + rounds.size() &&
                             rounds.front() != '0' && parsed.rounds >= 1 && parsed.rounds <= kMostRounds;
    if (!roundsValid || !fromHex(salt, parsed.salt) || !fromHex(digest, parsed.digest))
        return std::nullopt;
    return parsed;
}

bool digestAccepts(const Digest& stored, const QString& entry)
{
    const auto computed = derive(entry, stored.rounds, stored.salt);
    return computed && CRYPTO_memcmp(computed->data(), stored.digest.data(), kDigestBytes) == 0;
}

}  // namespace

QString makePassCode(const QString& password)
{
    Salt salt{};
    if (RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1)
        return {};
    // Example: "Ab C1" is derived as "abc1". An empty result means there was no salt or the
    // derivation failed; the text written is ASCII only.
    const auto digest = derive(password.toLower().remove(QLatin1Char(' ')), kRounds, salt);
    if (!digest)
        return {};
    return QString::fromLatin1(std::string(kScheme) + kSeparator + std::to_string(kRounds) + kSeparator +
                               toHex(salt) + kSeparator + toHex(*digest));
}

bool passCodeAccepts(const QString& storedPassCode, const QString& entry)
{
    const std::string stored = storedPassCode.toStdString();
    if (hasDigestScheme(stored)) {
        const auto digest = parseDigest(stored);
        return digest && digestAccepts(*digest, entry);
    }
    if (storedPassCode.isEmpty() || storedPassCode.contains(QLatin1Char(' ')))
        return false;
    return sameText(entry, storedPassCode.toLower());
}

bool inDigestForm(const QString& storedPassCode)
{
    return hasDigestScheme(storedPassCode.toStdString());
}

bool masterPasswordAccepts(const std::string& setting, const QString& entry)
{
    const auto digest = parseDigest(setting);
    return digest && digestAccepts(*digest, entry);
}

bool sameText(const QString& first, const QString& second)
{
    const QByteArray a = first.toUtf8();
    const QByteArray b = second.toUtf8();
    // Texts of different UTF-8 length return false at once; only texts of equal length go through
    // the constant-time byte comparison.
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), a.size()) == 0;
}

}  // namespace setup
