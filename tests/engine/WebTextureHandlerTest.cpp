/*
 * Downloads images from a local server and checks that the texture handler accepts one within its
 * byte and size limits and reports an error for the others. Fetch runs one request to its end by
 * stepping frames, and the test walks a table of cases.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Web.h"
#include "engine/WebRequest.h"
#include "engine/WebTextureHandler.h"
#include "support/LoopbackServer.h"
#include "support/TestSupport.h"

namespace e = engine;

namespace {
std::string Png(int w, int h) {
    auto t = e::Texture2D::Create(w, h);
    // A known corner pixel lets the test check the decoded content as well as the size.
    t->SetPixel32(0, 0, e::Color32(1, 2, 3, 255));
    auto bytes = t->EncodeToPNG();
    return std::string(bytes.begin(), bytes.end());
}
}  // namespace

class WebTextureHandler : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        e::Web::SetContentServer(server.url());
    }
    // Returns the handler and hands the request back through www, because the caller checks both.
    std::shared_ptr<e::WebTextureHandler> Fetch(const std::string& path, uint64_t maxBytes, int maxDim,
                                                std::shared_ptr<e::WebRequest>& www) {
        www = e::WebRequest::Get(server.url(path));
        auto handler = std::make_shared<e::WebTextureHandler>(maxBytes, maxDim);
        // The handler is attached before sending, so that it receives the download.
        www->SetDownloadHandler(handler);
        www->SendWebRequest();
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The request is polled frame by frame, with a short sleep between, and given up after ten
        // seconds so that a stuck download can't hang the test.
        while (!www->isDone() && std::chrono::steady_clock::now() < until) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        // EXPECT is needed here, as GoogleTest's ASSERT macros only work in functions returning
        // void.
        EXPECT_TRUE(www->isDone());
        return handler;
    }
    testsupport::LoopbackServer server;
};

TEST_F(WebTextureHandler, DecodesWithinTheLimitsAndRefusesBeyondThem) {
    server.Put("/ok.png", Png(8, 4));
    // Only the width is over the limit of 64, by one pixel, so a single side is enough for a
    // refusal.
    server.Put("/wide.png", Png(65, 2));
    server.Put("/junk.png", "this is not an image");
    // Starts with a valid small PNG, so the refusal comes from the byte count: over 5000 against
    // 1000.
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
