/*
 * Fetches images from a loopback server through the engine's texture handler and checks that a
 * picture within the byte and pixel limits is decoded, while others end in a processing error with
 * no texture. Each row of the table goes through Fetch, which returns only after the request is
 * done or the wait has run out.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/web/Web.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebTextureHandler.h"
#include "support/ImageFixtures.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

namespace e = engine;

namespace {
std::string Png(int w, int h) { return testsupport::Png(w, h, e::Color32(1, 2, 3, 255)); }
}  // namespace

// The fixture has the same name as the engine's handler, so the latter is always written with the
// e:: prefix here.
class WebTextureHandler : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        e::Web::SetContentServer(server.url());
    }
    std::shared_ptr<e::WebTextureHandler> Fetch(const std::string& path, uint64_t maxBytes, int maxDim,
                                                std::shared_ptr<e::WebRequest>& www) {
        www = e::WebRequest::Get(server.url(path));
        auto handler = std::make_shared<e::WebTextureHandler>(maxBytes, maxDim);
        www->SetDownloadHandler(handler);
        www->SendWebRequest();
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(FramesUntil([&] { return www->isDone(); }));
        return handler;
    }
    testsupport::LoopbackServer server;
};

TEST_F(WebTextureHandler, DecodesWithinTheLimitsAndRefusesBeyondThem) {
    server.Put("/ok.png", Png(8, 4));
    server.Put("/wide.png", Png(65, 2));
    server.Put("/junk.png", "this is not an image");
    // The added bytes alone exceed the 1000-byte limit of its row, whatever the image takes.
    server.Put("/big.png", Png(8, 4) + std::string(5000, 'x'));
    struct Case {
        const char* path;
        uint64_t maxBytes;
        int maxDim;
        bool ok;
        const char* errorPart;
    } cases[] = {
        {"/ok.png", 1 << 20, 64, true, ""},
        {"/wide.png", 1 << 20, 64, false, "65x2 pixels exceeds the limit of 64x64"},
        {"/junk.png", 1 << 20, 64, false, "not a PNG"},
        {"/big.png", 1000, 64, false, "larger than the limit of 1000 bytes"},
    };
    for (auto& c : cases) {
        std::shared_ptr<e::WebRequest> www;
        auto h = Fetch(c.path, c.maxBytes, c.maxDim, www);
        if (c.ok) {
            EXPECT_EQ(www->result(), e::WebResult::Success) << c.path << " " << www->error();
            ASSERT_TRUE(h->texture()) << c.path;
            EXPECT_EQ(h->texture()->width(), 8);
            EXPECT_EQ(h->texture()->GetPixel32(0, 0), e::Color32(1, 2, 3, 255));
        } else {
            EXPECT_EQ(www->result(), e::WebResult::DataProcessingError) << c.path;
            EXPECT_FALSE(h->texture()) << c.path;
            EXPECT_NE(h->GetError().find(c.errorPart), std::string::npos) << c.path << ": " << h->GetError();
        }
    }
}
