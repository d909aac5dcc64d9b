#include "platform/file_store.h"

#include "platform/toml_file.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/page.h"
#endif

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <system_error>
#include <utility>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Waits until a file, or a folder's list of names, is on the disk.
bool sync(const fs::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

void replace(const fs::path& file, const toml::table& record) {
    const fs::path draft = file.string() + ".new";
    std::ofstream out(draft);
    out << record << '\n';
    out.close();

    std::error_code error;
    if (out && sync(draft)) {
        fs::rename(draft, file, error);
        sync(file.parent_path());
    }
    fs::remove(draft, error);
}

// Under a name that no earlier casualty has. Says whether the place is now free.
bool moveAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".unreadable";
    for (int n = 2; fs::exists(aside, error); ++n) aside = file.string() + ".unreadable" + std::to_string(n);
    fs::rename(file, aside, error);
    return !error || error == std::errc::no_such_file_or_directory;
}

class FileStore final : public Store {
public:
    explicit FileStore(fs::path file) : file_(std::move(file)) {
        if (file_.empty()) return;
        Result<toml::table> record = readToml(file_);
        unreadable_ = !record;
        if (record) record_ = std::move(*record);
    }

    std::optional<std::int64_t> get(const std::string& key) const override {
        return record_[key].value_exact<std::int64_t>();
    }

    void set(const std::string& key, std::int64_t value) override { record_.insert_or_assign(key, value); }

    void flush() override {
        if (file_.empty() || (unreadable_ && !moveAside(file_))) return;
        unreadable_ = false;

        std::error_code error;
        fs::create_directories(file_.parent_path(), error);
        replace(file_, record_);
#ifdef __EMSCRIPTEN__
        // The folder is in memory until the page copies it, whole, into the browser's storage.
        page::persistStore();
#endif
    }

private:
    fs::path file_;
    toml::table record_;
    bool unreadable_ = false;
};

} // namespace

std::unique_ptr<Store> openStore(const fs::path& folder, const std::string& name) {
    return std::make_unique<FileStore>(folder.empty() ? fs::path{} : folder / (name + ".toml"));
}

} // namespace platform
