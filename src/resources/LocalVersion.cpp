/*
 * Builds the catalogue in stages driven by request callbacks. BeginInit asks for the shipped
 * catalogue, OnShippedCatalogue parses it and requests the file of each wanted group, and the last
 * answer triggers MergeStored and then Finish. Stored records are laid over the shipped ones group
 * by group, with the group's list version deciding which record wins. Failed requests are logged
 * and still lead to Finish, so start-up goes on with what could be read. Save and SaveGroup write
 * the live state back to the cache folder.
 */
#include "resources/LocalVersion.h"

#include <filesystem>
#include <stdexcept>

#include "core/Const.h"
#include "core/FileUtility.h"
#include "core/log/GameLog.h"
#include "engine/core/Log.h"
#include "engine/web/Sha1.h"
#include "engine/web/WebRequest.h"
#include "resources/DiskSpace.h"
#include "resources/ResPath.h"
#include "resources/ResmgrNative.h"
#include "resources/VersionText.h"

namespace Pelkan {

namespace {
std::string Str(std::string_view s) { return std::string(s); }
std::string Outside(std::string_view s) { return engine::Log::Outside(s); }
}

std::string LocalVersion::CataloguePath() { return Const::RES_BASE + "/" + Const::FILE_VERSION(); }

std::string LocalVersion::StoredCataloguePath() {
    return FileUtility::JoinUnder(ResmgrNative::Instance()->cacheurl(), "vercache.ver.txt").value_or("");
}

std::string LocalVersion::StoredGroupPath(const std::string& groupName) {
    return ResmgrNative::Instance()->cacheurl() + "/" + groupName + ".ver.txt";
}

// The object must already be owned by a shared_ptr, or shared_from_this throws. The callbacks hold
// only a weak pointer, so if the catalogue is dropped while a request is under way, the answer is
// ignored and `onDone` is not called.
void LocalVersion::BeginInit(std::function<void()> onDone, std::vector<std::string> groupNames) {
    mGroups = std::move(groupNames);
    mOnDone = std::move(onDone);
    mPending = 0;
    std::weak_ptr<LocalVersion> weak = shared_from_this();
    ResmgrNative::Instance()->LoadFromStreamingAssets(
        CataloguePath(), "", [weak](const std::shared_ptr<engine::WebRequest>& www, const std::string&) {
            auto self = weak.lock();
            if (!self) return;
            bool ok = www && !www->failed();
            if (!ok) GameLog::Error("(ver)shipped catalogue unreadable: " + (www ? www->error() : std::string("no request")));
            self->OnShippedCatalogue(ok, ok ? www->text() : std::string{});
        });
}

void LocalVersion::ReadShippedCatalogue(std::string_view text) {
    // This fills `ver` and creates group entries without files; the files follow from each group's
    // own text in ReadShippedGroup.
    VersionText::ReadCatalogue(text, "catalogue", ver, [this](VersionText::CatalogueEntry e) {
        groups.Set(e.groupname, std::make_shared<VerInfo>(e.groupname, e.grouppath, e.hash, e.filecount));
    });
}

void LocalVersion::OnShippedCatalogue(bool ok, const std::string& text) {
    if (!ok) {
        MergeStored();
        Finish();
        return;
    }
    ReadShippedCatalogue(text);
    std::weak_ptr<LocalVersion> weak = shared_from_this();
    std::vector<std::shared_ptr<VerInfo>> listed;
    // Requested names that the shipped catalogue does not list are left out here, so they are not
    // counted as pending either.
    for (const auto& name : mGroups)
        if (auto* g = groups.Find(name)) listed.push_back(*g);
    // The full count is set before the first request goes out. With two groups it runs 2, 1, 0;
    // counting up inside the loop could reach zero early if a request were answered at once.
    mPending = static_cast<int>(listed.size());
    // With nothing to wait for, no callback would come to finish the job, so it is finished here.
    if (mPending == 0) {
        MergeStored();
        Finish();
        return;
    }
    for (const auto& g : listed) {
        ResmgrNative::Instance()->LoadFromStreamingAssets(
            g->group() + ".ver.txt", g->groupname,
            [weak](const std::shared_ptr<engine::WebRequest>& www, const std::string& tag) {
                auto self = weak.lock();
                if (!self) return;
                auto* group = self->groups.Find(tag);
                if (!www || www->failed()) {
                    GameLog::Error("(ver)shipped group file unreadable: " + tag + " " +
                                   (www ? www->error() : std::string("no request")));
                } else if (group) {
                    self->ReadShippedGroup(**group, www->data());
                }
                // Failed answers count down as well; otherwise one unreadable group file would
                // keep `onDone` from being called.
                if (--self->mPending == 0) {
                    GameLog::Info("(ver)InitEmbedVer LoadFinish.");
                    self->MergeStored();
                    self->Finish();
                }
            });
    }
}

void LocalVersion::ReadShippedGroup(VerInfo& group, const std::vector<uint8_t>& bytes) {
    // The hash covers the raw bytes, so it is taken before the byte order mark is dropped. A
    // mismatch, like the version and count mismatches below, is logged and reading goes on.
    std::string hash = engine::Sha1::HashBase64(bytes.data(), bytes.size());
    if (hash != group.grouphash) GameLog::Warn("(Ver)hash 不匹配:" + group.groupname);
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A byte order mark left in place would become part of the first line, where the header test
    // looks.
    for (auto line : VersionText::Lines(VersionText::DropBom(text))) {
        if (VersionText::IsHeader(line)) {
            int v = 0, count = 0;
            if (!VersionText::ParseGroupHeader(line, v, count)) {
                GameLog::Error("(ver)bad group header: " + group.groupname + " " + engine::Log::Outside(line));
                continue;
            }
            group.listverid = v;
            if (v != ver) GameLog::Warn("版本不匹配:" + group.groupname);
            if (count != group.groupfilecount) GameLog::Warn("文件数量不匹配:" + group.groupname);
            continue;
        }
        auto f = VersionText::Split(line, "|@");
        int size = 0;
        // At least three fields are needed and the third must be an integer size; a line that
        // fails is skipped and the rest of the group is still read.
        if (f.size() < 3 || !VersionText::ParseInt(f[2], size)) {
            GameLog::Error("(ver)bad group line: " + group.groupname + " " + engine::Log::Outside(line));
            continue;
        }
        auto info = ResInfo::Create(*this, group.groupname, Str(f[0]), Str(f[1]), size);
        // Create can refuse a record; only that file is then left out.
        if (!info) continue;
        info->state = ResState_UseLocal;
        group.listfiles.Set(std::string(info->name), info);
    }
}

// Must run after the shipped data is in, because stored groups are compared with the shipped ones
// already in `groups`. When no stored catalogue exists, the live one is saved as the first stored
// copy.
void LocalVersion::MergeStored() {
    const std::string cache = ResmgrNative::Instance()->cacheurl();
    FileUtility::CheckDirAndCreateWhenNeeded(cache);
    const std::string storedPath = StoredCataloguePath();
    std::error_code ec;
    if (!std::filesystem::exists(storedPath, ec)) {
        Save();
        return;
    }
    try {
        auto text = FileUtility::SafeReadAllText(storedPath);
        // Throwing leads to the handler at the end, which logs the reason and writes the stored
        // copy anew.
        if (!text) throw std::runtime_error("cannot read " + storedPath);
        for (auto line : VersionText::Lines(*text)) {
            if (VersionText::IsHeader(line)) {
                int storedVer = 0;
                if (!VersionText::ParseCatalogueHeader(line, storedVer))
                    throw std::runtime_error("bad header " + engine::Log::Outside(line));
                // The catalogue versions are compared for the log only; which records win is
                // decided per group by listverid.
                if (storedVer < ver) GameLog::Info("(ver)储存版本旧了,使用嵌入");
                if (storedVer > ver) GameLog::Info("(ver)储存版本新，覆盖嵌入");
                continue;
            }
            auto f = VersionText::Split(line, "|");
            std::string name, path, hash;
            int count = 0;
            // Two line forms are accepted: "name|hash|12" leaves the path empty, and
            // "name|path|hash|12" sets it. Any other field count abandons the merge.
            if (f.size() == 3) {
                name = Str(f[0]);
                hash = Str(f[1]);
                if (!VersionText::ParseInt(f[2], count)) throw std::runtime_error("bad line " + Outside(line));
            } else if (f.size() == 4) {
                name = Str(f[0]);
                path = Str(f[1]);
                hash = Str(f[2]);
                if (!VersionText::ParseInt(f[3], count)) throw std::runtime_error("bad line " + Outside(line));
            } else {
                throw std::runtime_error("bad line " + engine::Log::Outside(line));
            }
            // The name becomes part of a file path in StoredGroupPath, so it is checked before
            // use. A refused line skips that group only.
            if (!ResPath::IsSafeName(name) || !ResPath::IsSafePrefix(path)) {
                GameLog::Error("(ver)refused unsafe group in stored catalogue: " + engine::Log::Outside(line));
                continue;
            }
            auto stored = std::make_shared<VerInfo>(name, path, hash, count);
            bool read = stored->ReadLocal(StoredGroupPath(name), *this);
            auto* shippedSlot = groups.Find(name);
            // Without a readable stored file or a shipped counterpart the stored group is ignored,
            // and a shipped group of that name stays as it was.
            if (!read || !shippedSlot) {
                GameLog::Warn("Group读取失败:" + name);
                continue;
            }
            // Copies the shared_ptr because groups.Set below replaces the slot, while the shipped
            // group is still needed for the log and the version comparison.
            auto shipped = *shippedSlot;
            // With stored list version 5 and shipped 7, files in both take the shipped record,
            // files only in the shipped list are added, and files only in the stored list stay.
            // With equal versions, or a newer stored one, only the missing files are added.
            for (const auto& [fileName, info] : shipped->listfiles) {
                if (!stored->listfiles.Contains(fileName)) {
                    stored->listfiles.Set(fileName, info);
                    // Keeps the count in step with the file just added, since Save writes it to
                    // the catalogue.
                    stored->groupfilecount++;
                } else if (stored->listverid < shipped->listverid) {
                    stored->listfiles.Set(fileName, info);
                }
            }
            groups.Set(name, stored);
            GameLog::Info("(ver)覆盖Group: " + name + " local ver " + std::to_string(stored->listverid) + " " +
                          std::to_string(shipped->listverid));
            // Raised only after the loop, which compares the old number for every file; raising it
            // earlier would keep outdated stored records.
            if (stored->listverid < shipped->listverid) stored->listverid = shipped->listverid;
        }
    } catch (const std::exception& e) {
        GameLog::Error(std::string("MergeLocalVer---------------------Error") + e.what());
        // Groups merged before the error stay merged, so this writes a mix of merged and purely
        // shipped groups.
        Save();
    }
}

void LocalVersion::Finish() {
    // The callback is moved out and the member cleared before the call, so it runs once and may
    // itself start another BeginInit without its new callback being wiped.
    auto done = std::move(mOnDone);
    mOnDone = nullptr;
    if (done) done();
}

bool LocalVersion::Save() { return Save(mGroups); }

// Group files are written as the loop goes and the catalogue naming them comes last. A name
// unknown to `groups` is skipped with a warning and does not change the result.
bool LocalVersion::Save(const std::vector<std::string>& groupNames) {
    const std::string cache = ResmgrNative::Instance()->cacheurl();
    if (!DiskSpace::IsFreeDiskSpace(cache)) {
        GameLog::Error("VersionInfoLocal insufficient memory :" + std::to_string(DiskSpace::GetFreeDiskSpace(cache)) +
                       "MB");
        return false;
    }
    FileUtility::CheckDirAndCreateWhenNeeded(cache);
    std::string text = "Ver:" + std::to_string(ver) + "\n";
    for (const auto& name : groupNames) {
        auto* g = groups.Find(name);
        if (!g) {
            GameLog::Warn("指定的Group:" + name + " 不存在于版本库中，无法保存");
            continue;
        }
        (*g)->SaveLocal(StoredGroupPath(name));
        text += (*g)->groupname + "|" + (*g)->grouppath + "|" + (*g)->grouphash + "|" +
                std::to_string((*g)->groupfilecount) + "\n";
    }
    FileUtility::SafeWriteAllText(StoredCataloguePath(), text);
    GameLog::Info("(ver)SaveLocalVer 生成全部信息");
    return true;
}

// Writes the group file alone; the stored catalogue keeps the line it got from the last Save.
bool LocalVersion::SaveGroup(const std::string& groupName) {
    auto* g = groups.Find(groupName);
    if (!g) {
        GameLog::Warn("指定的Group:" + groupName + " 不存在于版本库中，无法保存");
        return false;
    }
    FileUtility::CheckDirAndCreateWhenNeeded(ResmgrNative::Instance()->cacheurl());
    return (*g)->SaveLocal(StoredGroupPath(groupName));
}

// With the pieces main, tex, ui the group is main, and a record matches when its PathList begins
// with tex, ui. A path of one piece returns every record of the group.
std::vector<std::shared_ptr<ResInfo>> LocalVersion::GetResInfoList(std::string_view folderPath) const {
    std::vector<std::shared_ptr<ResInfo>> out;
    auto pieces = ResInfo::GetPathList(folderPath);
    const auto* g = pieces.empty() ? nullptr : groups.Find(pieces[0]);
    if (!g) {
        GameLog::Warn("path err" + Str(folderPath));
        return out;
    }
    for (const auto& [name, info] : (*g)->listfiles) {
        // Shorter lists cannot match, and skipping them keeps the index i - 1 below in range.
        // `pieces` is not empty here, so the subtraction cannot wrap.
        if (info->PathList.size() < pieces.size() - 1) continue;
        bool match = true;
        for (size_t i = 1; i < pieces.size() && match; ++i) match = info->PathList[i - 1] == pieces[i];
        if (match) out.push_back(info);
    }
    return out;
}

}  // namespace Pelkan
