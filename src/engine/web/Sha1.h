#pragma once
// SHA-1 digests (OpenSSL) and their standard Base64 form (28 characters) or lower-case hex form (40), fed in
// pieces or all at once.
// SHA-1 detects changed or damaged content; it proves nothing about who made it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Sha1 {
public:
    using Digest = std::array<uint8_t, 20>;

    Sha1();
    ~Sha1();
    Sha1(const Sha1&) = delete;
    Sha1& operator=(const Sha1&) = delete;

    void Reset();
    void Update(const void* data, size_t length);
    // The digest of everything fed since the last Reset; the hasher is reset afterwards.
    Digest Final();
    std::string FinalBase64();

    static Digest Hash(const void* data, size_t length);
    static std::string HashBase64(const void* data, size_t length);
    static std::string HashBase64(std::string_view text) { return HashBase64(text.data(), text.size()); }
    // Empty when the file cannot be read.
    static std::string FileBase64(const std::string& path);
    static std::string Base64(const uint8_t* data, size_t length);
    static std::string Hex(const Digest& digest);
    static std::string HashHex(std::string_view text) { return Hex(Hash(text.data(), text.size())); }

private:
    void* mContext;
};

}  // namespace engine
