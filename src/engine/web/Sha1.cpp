/*
 * Computes SHA-1 digests through OpenSSL's EVP interface and writes them as Base64 or hex. An
 * object owns one context that is ready from construction: call Update as often as needed, then
 * Final, which also rearms it for the next message. The static helpers wrap that sequence for a
 * buffer or a file.
 */
#include "engine/web/Sha1.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace engine {

namespace {
EVP_MD_CTX* Ctx(void* p) { return static_cast<EVP_MD_CTX*>(p); }
}

Sha1::Sha1() : mContext(EVP_MD_CTX_new()) { Reset(); }
Sha1::~Sha1() { EVP_MD_CTX_free(Ctx(mContext)); }

void Sha1::Reset() { EVP_DigestInit_ex(Ctx(mContext), EVP_sha1(), nullptr); }

void Sha1::Update(const void* data, size_t length) {
    // An empty buffer adds nothing to the hash, so its pointer, which may be null, is not passed
    // on.
    if (length) EVP_DigestUpdate(Ctx(mContext), data, length);
}

Sha1::Digest Sha1::Final() {
    Digest digest{};
    unsigned int n = 0;
    EVP_DigestFinal_ex(Ctx(mContext), digest.data(), &n);
    Reset();
    return digest;
}

std::string Sha1::FinalBase64() {
    auto d = Final();
    return Base64(d.data(), d.size());
}

Sha1::Digest Sha1::Hash(const void* data, size_t length) {
    Sha1 h;
    h.Update(data, length);
    return h.Final();
}

std::string Sha1::HashBase64(const void* data, size_t length) {
    auto d = Hash(data, length);
    return Base64(d.data(), d.size());
}

std::string Sha1::FileBase64(const std::string& path) {
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) return {};
    Sha1 h;
    // Reading in pieces of 1 MiB keeps memory use the same for a file of any size.
    std::vector<unsigned char> buffer(1 << 20);
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), f.get())) > 0) h.Update(buffer.data(), n);
    // fread returns 0 both at the end and on an error, so this check keeps the hash of a half-read
    // file from being returned. Failure gives an empty string, while an empty file gives the hash
    // of no bytes.
    if (std::ferror(f.get())) return {};
    return h.FinalBase64();
}

std::string Sha1::Base64(const uint8_t* data, size_t length) {
    // Four characters for every three bytes begun: a 20-byte digest needs 4 * 7 = 28.
    // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((length + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, static_cast<int>(length));
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

}  // namespace engine

namespace engine {
std::string Sha1::Hex(const Digest& digest) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(digest.size() * 2);
    for (uint8_t b : digest) {
        // High half first, so the byte 0x3f becomes "3f" and 0x05 keeps its leading zero.
        out += kDigits[b >> 4];
        out += kDigits[b & 0xF];
    }
    return out;
}
}  // namespace engine
