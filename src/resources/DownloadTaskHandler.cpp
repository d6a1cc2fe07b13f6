/*
 * Streams a web response into a partial file and turns it into the finished file after the checks
 * pass. The constructor opens the file, hashes what it already holds and asks for the rest.
 * ReceiveContentLength then settles whether this is a resume or a restart, ReceiveData appends and
 * hashes each chunk, and CompleteContent verifies and renames. CurFileSize, the hasher and the
 * bytes on disk must stay in step throughout, and a set mError blocks further writing and the
 * final move.
 */
#include "resources/DownloadTaskHandler.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "core/FileUtility.h"
#include "core/log/GameLog.h"
#include "core/log/TextFormat.h"
#include "engine/core/Loop.h"
#include "engine/web/WebRequest.h"
#include "resources/ResPath.h"

namespace Pelkan {

namespace {
int64_t FileLength(int fd) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 ? static_cast<int64_t>(st.st_size) : 0;
}

// Feeds the first `length` bytes of an open file into the hasher.
bool HashPrefix(int fd, int64_t length, engine::Sha1& hasher) {
    std::vector<uint8_t> buffer(1 << 20);
    int64_t offset = 0;
    while (offset < length) {
        size_t want = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(buffer.size()), length - offset));
        // pread leaves the file offset alone, and a read of 0 bytes means the file is shorter than
        // length, which counts as failure.
        ssize_t n = ::pread(fd, buffer.data(), want, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        hasher.Update(buffer.data(), static_cast<size_t>(n));
        offset += n;
    }
    return true;
}
}  // namespace

// The request is kept as a plain pointer and not owned, so it must outlive the callbacks that read
// its status and headers.
DownloadTaskHandler::DownloadTaskHandler(std::string path, engine::WebRequest& request, int64_t expectedSize,
                                         std::string expectedHash)
    : WebDownloadHandler(kBufferSize),
      mPath(std::move(path)),
      www(&request),
      mExpectedSize(expectedSize),
      mExpectedHash(std::move(expectedHash)) {
    const std::string temp = TempPath();
    FileUtility::CheckFileAndCreateDirWhenNeeded(temp);
    // Never through a link planted in the cache folder: the partial file is appended to and truncated.
    mFileStream = ::open(temp.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (mFileStream < 0 && errno == ELOOP) {
        // A link left under the partial file's name is removed and the file started afresh, so it fails one
        // download at most rather than every later one.
        GameLog::Warn("(DownTaskHandler) removed a link planted at " + temp);
        ::unlink(temp.c_str());
        // O_EXCL makes the open fail if anything has reappeared under that name since the unlink.
        mFileStream = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0644);
    }
    if (mFileStream < 0) {
        mError = "(DownTaskHandler) cannot open " + temp + ": " + std::strerror(errno);
        GameLog::Error(mError);
    } else {
        mLocalFileSize = FileLength(mFileStream);
        // The expected hash covers the whole file, so bytes from earlier attempts must go through
        // the hasher before new ones. An empty file passes at once.
        if (!HashPrefix(mFileStream, mLocalFileSize, mHasher)) {
            // An unreadable partial file cannot be resumed: start it over.
            if (::ftruncate(mFileStream, 0) != 0) GameLog::Error("(DownTaskHandler) cannot reset " + temp);
            mHasher.Reset();
            mLocalFileSize = 0;
        }
    }
    CurFileSize = mLocalFileSize;
    // A partial file of 300 bytes asks for "bytes=300-", an empty one for "bytes=0-", the whole
    // file.
    request.SetRequestHeader("Range", "bytes=" + std::to_string(mLocalFileSize) + "-");
}

DownloadTaskHandler::~DownloadTaskHandler() { Clean(); }

float DownloadTaskHandler::Speed() const {
    // 1500 bytes per second is 1.4648 kilobytes, shown as 1.46.
    return std::trunc(DownloadSpeed / 1024.0f * 100.0f) / 100.0f;
}

void DownloadTaskHandler::ReceiveContentLength(uint64_t contentLength) {
    int64_t announced = static_cast<int64_t>(contentLength);
    mLengthAnnounced = contentLength > 0;
    if (www) {
        int64_t header = 0;
        // A readable Content-Length header takes precedence over the length passed in, and a
        // header of 0 still counts as announced.
        if (TextFormat::TryParseLong(www->GetResponseHeader("Content-Length"), header) && header >= 0) {
            announced = header;
            mLengthAnnounced = true;
        }
    }
    TotalFileSize = announced;
    GameLog::Debug("(ResmgrNative)Total File Size  " + std::to_string(TotalFileSize) + "  " +
                   std::to_string(mLocalFileSize) + " " + std::to_string(contentLength));
    if (www && www->responseCode() == 200 && mLocalFileSize > 0 && mFileStream >= 0) {
        // The server ignored the Range and sends the whole file: start the partial file over.
        GameLog::Info("(DownTaskHandler) the server answered the resume with the whole file, restarting " + mPath);
        // The file is open with O_APPEND, so after truncation the next write lands at offset 0
        // without a seek.
        if (::ftruncate(mFileStream, 0) != 0) {
            mError = "(DownTaskHandler) cannot restart " + TempPath();
            GameLog::Error(mError);
        }
        mHasher.Reset();
        // Must be 0 before the total is formed below. A resume at 300 with 700 announced totals
        // 1000; a whole-file answer announcing 1000 must not have 300 added.
        mLocalFileSize = 0;
        CurFileSize = 0;
    }
    // Without an announced length the final size is unknown (the catalogue's size and hash still check it).
    if (mLengthAnnounced) TotalFileSize += mLocalFileSize;
    LastTime = static_cast<float>(engine::Loop::RealNow());
    LastDataSize = static_cast<float>(CurFileSize);
    StartDownloadEvent.Invoke();
}

bool DownloadTaskHandler::ReceiveData(const uint8_t* data, size_t length) {
    if (!data || length == 0) return false;
    // Keeps the body of an error response out of the partial file.
    if (www && www->responseCode() >= 400) return false;
    if (mFileStream < 0 || !mError.empty()) return false;
    size_t written = 0;
    while (written < length) {
        ssize_t n = ::write(mFileStream, data + written, length - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // The partial file is kept for a later resume, unless CurFileSize is still 0, in which
            // case Clean removes it.
            Fail("(DownTaskHandler) cannot write " + TempPath() + ": " + std::strerror(errno), false);
            return false;
        }
        written += static_cast<size_t>(n);
    }
    // Reached once the whole chunk is written. After a failed write this hasher is stale, but the
    // next handler hashes the file afresh.
    mHasher.Update(data, length);
    CurFileSize += static_cast<int64_t>(length);
    float now = static_cast<float>(engine::Loop::RealNow());
    if (now - LastTime >= 1.0f) {
        DownloadSpeed = (static_cast<float>(CurFileSize) - LastDataSize) / (now - LastTime);
        LastTime = now;
        LastDataSize = static_cast<float>(CurFileSize);
    }
    // Appending can never shorten the file, so it is deleted rather than resumed.
    if (mExpectedSize > 0 && CurFileSize > mExpectedSize) {
        Fail("(DownTaskHandler) " + mPath + " is longer than the catalogue's " + std::to_string(mExpectedSize) +
                 " bytes",
             true);
        return false;
    }
    return true;
}

void DownloadTaskHandler::Fail(std::string error, bool deletePartial) {
    mError = std::move(error);
    GameLog::Error(mError);
    if (deletePartial)
        CleanTemp();
    else
        Clean();
}

void DownloadTaskHandler::CompleteContent() {
    Close();
    const std::string temp = TempPath();
    std::error_code ec;
    if (!std::filesystem::exists(temp, ec)) {
        GameLog::Debug("(DownTaskHandler) Download Failure " + temp);
        // Keeps an earlier error, such as a failed open, since it names the real cause.
        if (mError.empty()) mError = "(DownTaskHandler) Download Failure " + temp;
        return;
    }
    if (!mError.empty()) return;
    int64_t onDisk = static_cast<int64_t>(std::filesystem::file_size(temp, ec));
    if (ec || onDisk != CurFileSize) {
        Fail("(DownTaskHandler) " + temp + " does not hold the bytes received", true);
        return;
    }
    if (CurFileSize == 0) {
        Fail("(DownTaskHandler) empty download " + mPath, true);
        return;
    }
    // Comes before the catalogue checks because they delete the partial file: a transfer cut at
    // 700 of 1000 announced bytes keeps its 700 for the next attempt.
    if (mLengthAnnounced && CurFileSize != TotalFileSize) {
        Fail("(DownTaskHandler) " + mPath + " has " + std::to_string(CurFileSize) + " bytes, the response announced " +
                 std::to_string(TotalFileSize),
             false);
        return;
    }
    std::string hash = mHasher.FinalBase64();
    if (mExpectedSize > 0 && CurFileSize != mExpectedSize) {
        Fail("(DownTaskHandler) " + mPath + " has " + std::to_string(CurFileSize) + " bytes, the catalogue says " +
                 std::to_string(mExpectedSize),
             true);
        return;
    }
    if (!mExpectedHash.empty() && hash != mExpectedHash) {
        Fail("(DownTaskHandler) " + mPath + " does not match the catalogue's hash", true);
        return;
    }
    if (!FileUtility::SafeRenameFile(temp, mPath)) {
        mError = "(DownTaskHandler) cannot move " + temp + " to " + mPath;
        GameLog::Error(mError);
        return;
    }
    // Set after the rename succeeded, so ReceivedSize, ReceivedHash and GetData report nothing for
    // a file that was not moved.
    mReceivedHash = hash;
    mCompleted = true;
}

const std::vector<uint8_t>& DownloadTaskHandler::GetData() {
    if (mCompleted && !mDataLoaded) {
        // Set before the read, so a failed read is not repeated and leaves mData empty.
        mDataLoaded = true;
        auto bytes = FileUtility::LoadFile(mPath, true);
        if (bytes) mData = std::move(*bytes);
    }
    return mData;
}

float DownloadTaskHandler::GetProgress() {
    // Avoids dividing by zero while the length is unknown.
    if (TotalFileSize == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(CurFileSize) / static_cast<double>(TotalFileSize));
}

void DownloadTaskHandler::CleanTemp() {
    Clean();
    FileUtility::SafeDeleteFile(TempPath());
}

void DownloadTaskHandler::Clean() {
    // Taken before Close resets the descriptor. Once CompleteContent has closed the file, a later
    // Clean, as from the destructor, deletes nothing.
    const bool opened = mFileStream >= 0;
    Close();
    // A partial file that never got a byte helps no later attempt: it is not left behind.
    if (opened && CurFileSize == 0) FileUtility::SafeDeleteFile(TempPath());
}

void DownloadTaskHandler::Close() {
    if (mFileStream >= 0) {
        ::close(mFileStream);
        // Makes a second Close harmless and lets ReceiveData refuse late data.
        mFileStream = -1;
    }
    DownloadSpeed = 0;
}

std::string DownloadTaskHandler::TempPath() const { return mPath + std::string(ResPath::kDownloadTempSuffix); }

}  // namespace Pelkan
