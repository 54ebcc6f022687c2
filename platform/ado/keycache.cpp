#include "platform/ado/keycache.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <map>
#include <mutex>

namespace ado {
namespace {

// What the engine uses to derive a key from a passphrase.
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
constexpr int kIterations = 64000;

std::string hex(const unsigned char* bytes, std::size_t count)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 0x0F];
    }
    return text;
}

}  // namespace

std::string rawKeyFor(const std::filesystem::path& file, const std::string& password)
{
    std::array<unsigned char, kSaltBytes> salt{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(salt.data()), kSaltBytes))
        return password;
    const std::string saltHex = hex(salt.data(), salt.size());

    static std::mutex guard;
    static std::map<std::pair<std::string, std::string>, std::string> derived;
    const std::scoped_lock lock(guard);
    auto& key = derived[{password, saltHex}];
    if (key.empty()) {
        std::array<unsigned char, kKeyBytes> bytes{};
        if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                                   kSaltBytes, kIterations, kKeyBytes, bytes.data()) != 1)
            return password;
        key = "x'" + hex(bytes.data(), bytes.size()) + saltHex + "'";
    }
    return key;
}

}  // namespace ado
