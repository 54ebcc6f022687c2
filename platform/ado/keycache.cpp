#include "platform/ado/keycache.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <map>
#include <mutex>
#include <utility>

namespace ado {
namespace {

// What the engine derives from a passphrase: PBKDF2-HMAC-SHA1 over the file's salt.
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
constexpr int kIterations = 64000;

using Salt = std::array<unsigned char, kSaltBytes>;

// Appends the bytes as hex digits; text must have room for them, so that no
// copy of a key is left behind in a freed buffer.
void appendHex(std::string& text, const unsigned char* bytes, std::size_t count)
{
    static constexpr char digits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
}

// The engine's raw-key text for the password and salt; empty when the
// derivation failed. The binary key is wiped once its text is made.
std::string rawKey(const std::string& password, const Salt& salt, const std::string& saltHex)
{
    std::array<unsigned char, kKeyBytes> key{};
    std::string text;
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(), kSaltBytes,
                          kIterations, EVP_sha1(), kKeyBytes, key.data()) == 1) {
        text.reserve(2 + 2 * kKeyBytes + saltHex.size() + 1);
        text += "x'";
        appendHex(text, key.data(), key.size());
        text += saltHex;
        text += '\'';
    }
    OPENSSL_cleanse(key.data(), key.size());
    return text;
}

}  // namespace

std::string rawKeyFor(const std::filesystem::path& file, const std::string& password)
{
    Salt salt{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(salt.data()), kSaltBytes))
        return password;
    std::string saltHex;
    saltHex.reserve(2 * kSaltBytes);
    appendHex(saltHex, salt.data(), salt.size());

    static std::mutex guard;
    static std::map<std::pair<std::string, std::string>, std::string> derived;
    const std::scoped_lock lock(guard);
    auto& key = derived[{password, saltHex}];
    if (key.empty())
        key = rawKey(password, salt, saltHex);
    // A derivation that failed leaves the engine to derive from the passphrase itself.
    return key.empty() ? password : key;
}

}  // namespace ado
