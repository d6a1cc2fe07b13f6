#pragma once
// Writes a download straight into a partial file ("<final path>.temp", never through a symbolic link), resumes
// it from where an earlier attempt stopped (the request asks for "Range: bytes=<partial length>-"), and moves
// it to the final path once the transfer is complete and checked. A partial file left empty is removed.
//
// The check before anything is replaced: the file must be non-empty, as long as the response announced (when
// it announced a length), and, when the catalogue gave them, exactly the expected size with the expected
// Base64 SHA-1 (hashed while the bytes stream in). A file that fails is not moved; a wrong size or hash also
// deletes the partial file, so the next attempt starts from 0. A resume answered with the whole file (200
// instead of 206) restarts the partial file instead of appending to it. The finished contents are read back only
// when asked for (GetData).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/web/Sha1.h"
#include "engine/web/WebDownloadHandler.h"

namespace engine {
class WebRequest;
}

namespace Pelkan {

class DownloadTaskHandler : public engine::WebDownloadHandler {
public:
    static constexpr size_t kBufferSize = 204800;

    // Opens (or creates) the partial file and sets the request's Range header. Attach it with
    // www.SetDownloadHandler afterwards.
    DownloadTaskHandler(std::string path, engine::WebRequest& www, int64_t expectedSize = 0,
                        std::string expectedHash = {});
    ~DownloadTaskHandler() override;

    engine::Event<> StartDownloadEvent;  // called when the response length is known

    std::vector<uint8_t> mData;  // the finished file's contents, read on the first GetData after completion
    std::string mPath;           // the final path; the partial file is mPath + ".temp"
    int mFileStream = -1;        // the partial file, open for appending
    engine::WebRequest* www = nullptr;
    int64_t mLocalFileSize = 0;  // bytes already in the partial file when the attempt started
    int64_t TotalFileSize = 0;   // expected final size; 0 when the response announced no length
    int64_t CurFileSize = 0;     // bytes in the partial file now
    float LastTime = 0;
    float LastDataSize = 0;
    float DownloadSpeed = 0;     // bytes per second

    float Speed() const;  // kilobytes per second, truncated to two decimals
    int64_t FileSize() const { return TotalFileSize; }
    float DownloadProgress() { return GetProgress(); }
    std::string TempPath() const;

    void ReceiveContentLength(uint64_t contentLength) override;
    bool ReceiveData(const uint8_t* data, size_t length) override;
    void CompleteContent() override;
    const std::vector<uint8_t>& GetData() override;
    std::string GetText() override { return {}; }
    float GetProgress() override;
    std::string GetError() const override { return mError; }

    // Closes the partial file and deletes it.
    void CleanTemp();
    // Closes the partial file (deleting it when it is still empty) and sets DownloadSpeed to 0.
    void Clean();
    void Dispose() { Clean(); }

    // After a successful completion: the final file's size and Base64 SHA-1.
    int64_t ReceivedSize() const { return mCompleted ? CurFileSize : 0; }
    const std::string& ReceivedHash() const { return mReceivedHash; }

private:
    void Close();
    void Fail(std::string error, bool deletePartial);
    int64_t mExpectedSize;
    std::string mExpectedHash;
    bool mLengthAnnounced = false;  // the response gave a Content-Length
    engine::Sha1 mHasher;
    std::string mError;
    std::string mReceivedHash;
    bool mCompleted = false;
    bool mDataLoaded = false;
};

}  // namespace Pelkan
