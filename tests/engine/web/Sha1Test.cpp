/*
 * Checks SHA-1 digests of three fixed texts, the empty one included, both through the one-call
 * helpers and through an object fed one byte at a time.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/web/Sha1.h"

using engine::Sha1;

TEST(Sha1, KnownDigestsInHexAndBase64AndFedInPieces) {
    struct Case {
        std::string text, hex, base64;
    };
    const Case cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709", "2jmj7l5rSw0yVb/vlWAYkK/YBwk="},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d", "qZk+NkcGgWq6PiVxeFDCbJzQ2J0="},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq", "84983e441c3bd26ebaae4aa1f95129e5e54670f1",
         "hJg+RBw70m66rkqh+VEp5eVGcPE="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sha1::HashHex(c.text), c.hex) << c.text;
        EXPECT_EQ(Sha1::HashBase64(c.text), c.base64) << c.text;
        Sha1 pieces;
        // The empty text makes no Update call, so Final has to work on a fresh object too.
        for (char ch : c.text) pieces.Update(&ch, 1);
        EXPECT_EQ(Sha1::Hex(pieces.Final()), c.hex) << c.text;
    }
}
