#pragma once
// Internal state of the web module, shared by Web.cpp and WebRequest.cpp. Not for use outside the engine.
#include <memory>
#include <string>
#include <vector>

#include <curl/curl.h>

namespace engine {
class WebRequest;
}

namespace engine::webdetail {

// What a request in flight holds of the transport; destroying it releases the curl handle or the file.
struct Transfer {
    CURL* easy = nullptr;
    bool added = false;  // easy is attached to the multi handle
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    int fd = -1;
    uint64_t fileSize = 0;
    ~Transfer();
};

struct Module {
    CURLM* multi = nullptr;
    bool inPerform = false;  // inside curl_multi_perform: no handle may be added or removed
    bool polling = false;
    std::string contentServer;
    double pollBudget = 0.004;
    int hookToken = 0;
    std::vector<std::weak_ptr<WebRequest>> active;
    std::vector<std::weak_ptr<WebRequest>> pendingAdd;  // sent while curl was busy
    std::vector<std::unique_ptr<Transfer>> graveyard;   // released while curl was busy
    std::vector<unsigned char> scratch;                 // file reads
};

Module& M();
// Creates the multi handle and the frame hook on first use.
CURLM* Multi();
void Track(const std::shared_ptr<WebRequest>& request);

}  // namespace engine::webdetail
