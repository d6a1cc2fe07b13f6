/*
 * Finds out which requested groups are newer on the server and fetches their file lists. BeginInit
 * requests the catalogue, OnCatalogue compares its version with the live local groups and requests
 * one group file per changed group, and Finish reports once the last answer is in. mPending counts
 * the group answers still due. Results stay in `groups`, where fetchFailed tells a caller which
 * lists can't be used.
 */
#include "resources/RemoteVersion.h"

#include "core/log/GameLog.h"
#include "engine/core/Log.h"
#include "engine/web/Sha1.h"
#include "engine/web/WebRequest.h"
#include "resources/LocalVersion.h"
#include "resources/ResPath.h"
#include "resources/ResmgrNative.h"
#include "resources/VersionText.h"

namespace Pelkan {

namespace {
// The parser hands out views into the downloaded text; stored fields must own their characters
// because that text goes away.
std::string Str(std::string_view s) { return std::string(s); }
}

// Adds to `files` without clearing it. A bad line is logged or skipped and the rest is still read,
// so a partly bad file shows up only as a count mismatch in the caller.
void RemoteVersion::Group::Read(std::string_view text) {
    for (auto line : VersionText::Lines(VersionText::DropBom(text))) {
        if (VersionText::IsHeader(line)) {
            int v = 0, count = 0;
            if (VersionText::ParseGroupHeader(line, v, count)) {
                ver = v;
                filecount = count;
            } else {
                GameLog::Error("(ver)bad remote group header: " + groupname + " " + engine::Log::Outside(line));
            }
            continue;
        }
        auto f = VersionText::Split(line, "|@");
        int length = 0;
        // Fields are name, hash and length in that order; extra fields are ignored.
        if (f.size() < 3 || !VersionText::ParseInt(f[2], length)) {
            GameLog::Error("(ver)bad remote group line: " + groupname + " " + engine::Log::Outside(line));
            continue;
        }
        if (!ResPath::IsSafeName(f[0])) {
            GameLog::Error("(ver)refused unsafe file name in remote group " + groupname + ": " +
                           engine::Log::Outside(f[0]));
            continue;
        }
        if (!VersionText::CheckGroupLine(f[1], length, "remote group", groupname, line)) continue;
        // A repeated name replaces the earlier record and counts once in files.size().
        files.Set(Str(f[0]), FileInfo{Str(f[0]), Str(f[1]), length});
    }
}

void RemoteVersion::ReadVerAll(std::string_view text) {
    VersionText::ReadCatalogue(text, "remote catalogue", ver, [this](VersionText::CatalogueEntry e) {
        Group g;
        g.groupname = e.groupname;
        g.grouppath = e.grouppath;
        g.hash = e.hash;
        g.filecount = e.filecount;
        // Copied before the move, because `g` gives up its strings in the same call.
        std::string key = g.groupname;
        groups.Set(key, std::move(g));
    });
}

// The object must already be owned by a shared_ptr, or shared_from_this throws. Requests hold only
// a weak reference, so the caller has to keep the object alive; if it is released early, onDone is
// never called.
void RemoteVersion::BeginInit(Callback onDone, std::vector<std::string> groupNames) {
    mOnDone = std::move(onDone);
    mGroups = std::move(groupNames);
    std::weak_ptr<RemoteVersion> weak = shared_from_this();
    ResmgrNative::Instance()->LoadFromRemote(
        LocalVersion::CataloguePath(), "",
        [weak](const std::shared_ptr<engine::WebRequest>& www, const std::string&) {
            auto self = weak.lock();
            if (!self) return;
            if (!www || www->failed()) {
                self->Finish(www ? www->error() : std::string("the remote catalogue request was refused"));
                return;
            }
            self->OnCatalogue(www->text());
        },
        nullptr, false);
}

// An empty catalogue, or one holding just a byte order mark, ends without an error and leaves
// `ver` and `groups` untouched.
void RemoteVersion::OnCatalogue(const std::string& text) {
    if (VersionText::DropBom(text).empty()) {
        Finish(std::nullopt);
        return;
    }
    ReadVerAll(text);
    auto live = ResmgrNative::Instance()->verLocal();
    std::vector<std::string> changed;
    for (const auto& name : mGroups) {
        auto* remote = groups.Find(name);
        if (!remote) {
            GameLog::Warn("(ver)指定的group:" + name + " 在资源服务器上不存在");
            continue;
        }
        const auto* local = live ? live->groups.Find(name) : nullptr;
        // With remote version 12, a local group at 12 or above is skipped and one at 11 is
        // fetched. A group not known locally, or no live local version at all, also means a fetch.
        if (local && (*local)->listverid >= ver) {
            GameLog::Info("(ver)group未改变:" + name);
            continue;
        }
        changed.push_back(name);
    }
    // Set to the full count before the first request, so an answer that arrives during the loop
    // below cannot bring it to zero early.
    mPending = static_cast<int>(changed.size());
    if (mPending == 0) {
        Finish(std::nullopt);
        return;
    }
    std::weak_ptr<RemoteVersion> weak = shared_from_this();
    for (const auto& name : changed) {
        auto* remote = groups.Find(name);
        remote->fetchFailed = true;  // until its group file has been read
        ResmgrNative::Instance()->LoadFromRemote(
            remote->group() + ".ver.txt", name,
            [weak](const std::shared_ptr<engine::WebRequest>& www, const std::string& tag) {
                auto self = weak.lock();
                if (!self) return;
                auto* g = self->groups.Find(tag);
                if (!www || www->failed()) {
                    GameLog::Warn("下载" + (www ? www->url() : tag) + "错误");
                } else if (g) {
                    const auto& bytes = www->data();
                    // The hash is taken over the raw bytes, before any text handling. A catalogue
                    // entry without a hash is accepted unchecked.
                    std::string hash = engine::Sha1::HashBase64(bytes.data(), bytes.size());
                    if (bytes.empty()) {
                        GameLog::Warn("(ver)remote group file is empty: " + g->groupname);
                    } else if (!g->hash.empty() && hash != g->hash) {
                        // A group file that does not match its catalogue would mark the wrong files.
                        GameLog::Warn("(ver)remote group file hash does not match the catalogue: " + g->groupname);
                    } else {
                        g->Read(www->text());
                        g->fetchFailed = false;
                        // Version and count differences are only warned about; the group already
                        // counts as fetched.
                        if (g->ver != self->ver) GameLog::Warn("ver 不匹配:" + g->groupname);
                        if (g->filecount != static_cast<int>(g->files.size()))
                            GameLog::Warn("FileCount 不匹配:" + g->groupname);
                    }
                }
                // Reached after failures too, so one bad group cannot hold up the others or the
                // final callback, which gets no error for it.
                if (--self->mPending == 0) self->Finish(std::nullopt);
            },
            nullptr, false);
    }
}

// The callback is taken out before it runs, so it may start another BeginInit without its new
// callback being wiped, and a second Finish does nothing. The explicit null is needed because a
// moved-from std::function is not guaranteed to be empty.
void RemoteVersion::Finish(const std::optional<std::string>& error) {
    auto done = std::move(mOnDone);
    mOnDone = nullptr;
    if (done) done(error);
}

}  // namespace Pelkan
