#include "platform/ado/keycache.h"

// The digest's own state (SHA_CTX) is what makes a round cheap: the 1.1.1 interface.
#define OPENSSL_API_COMPAT 10101
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <string_view>

namespace ado {
namespace {

// What the engine uses to derive a key from a passphrase: PBKDF2-HMAC-SHA1.
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
constexpr int kIterations = 64000;

using Digest = std::array<unsigned char, SHA_DIGEST_LENGTH>;

// HMAC-SHA1 under one key, its two padded key blocks hashed once: a round then
// copies a plain digest state instead of setting up an HMAC, which makes the
// derivation about three times cheaper than PKCS5_PBKDF2_HMAC_SHA1's.
class HmacSha1 {
public:
    explicit HmacSha1(std::string_view key)
    {
        std::array<unsigned char, SHA_CBLOCK> block{};
        if (key.size() > block.size())
            SHA1(reinterpret_cast<const unsigned char*>(key.data()), key.size(), block.data());
        else
            std::memcpy(block.data(), key.data(), key.size());
        inner_ = padded(block, 0x36);
        outer_ = padded(block, 0x5c);
    }

    Digest operator()(const unsigned char* data, std::size_t size) const
    {
        Digest digest{};
        SHA_CTX state = inner_;
        SHA1_Update(&state, data, size);
        SHA1_Final(digest.data(), &state);
        state = outer_;
        SHA1_Update(&state, digest.data(), digest.size());
        SHA1_Final(digest.data(), &state);
        return digest;
    }

private:
    static SHA_CTX padded(std::array<unsigned char, SHA_CBLOCK> block, unsigned char pad)
    {
        for (unsigned char& byte : block)
            byte ^= pad;
        SHA_CTX state;
        SHA1_Init(&state);
        SHA1_Update(&state, block.data(), block.size());
        return state;
    }

    SHA_CTX inner_;
    SHA_CTX outer_;
};

std::array<unsigned char, kKeyBytes> derive(const std::string& password,
                                            const std::array<unsigned char, kSaltBytes>& salt)
{
    const HmacSha1 mac(password);
    std::array<unsigned char, kKeyBytes> key{};
    for (std::size_t done = 0, block = 1; done < key.size(); done += SHA_DIGEST_LENGTH, ++block) {
        std::array<unsigned char, kSaltBytes + 4> first{};
        std::memcpy(first.data(), salt.data(), salt.size());
        for (int i = 0; i < 4; ++i)
            first[kSaltBytes + i] = static_cast<unsigned char>(block >> (24 - 8 * i));
        Digest round = mac(first.data(), first.size());
        Digest sum = round;
        for (int i = 1; i < kIterations; ++i) {
            round = mac(round.data(), round.size());
            for (std::size_t b = 0; b < sum.size(); ++b)
                sum[b] ^= round[b];
        }
        std::memcpy(key.data() + done, sum.data(), std::min(sum.size(), key.size() - done));
    }
    return key;
}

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
        const auto bytes = derive(password, salt);
        key = "x'" + hex(bytes.data(), bytes.size()) + saltHex + "'";
    }
    return key;
}

}  // namespace ado
