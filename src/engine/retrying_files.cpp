#include "engine/retrying_files.h"

#include <algorithm>
#include <memory>

#include "engine/platform.h"

namespace zelvo {

RetryingFiles::RetryingFiles(Loop& loop, FileService& writer, Platform& platform)
    : loop_(loop), writer_(writer) {
  // Its lifetime is alive exactly while a try again is due.
  timer_.end();
  platform.systemEvent.connect(scope_.lifetime(), [this](SystemEvent event) {
    // A phone may end an app that it has sent to the back without a word.
    if (event == SystemEvent::Resume) return retryKept();
    writeKeptNow();
  });
}

RetryingFiles::~RetryingFiles() {
  writeKeptNow();
}

void RetryingFiles::write(FileWrite write, Lifetime lifetime, std::function<void(WriteResult)> done) {
  hand(std::move(write), guarded(lifetime, std::move(done)), Attempt::Asked);
}

void RetryingFiles::hand(FileWrite write, std::function<void(WriteResult)> done, Attempt attempt) {
  const std::uint64_t number = ++newest_[write.file];
  ++underWay_;
  // The writer may drop its copy for a newer write, so this one is what a failure keeps. It is shared, for
  // the completion may be copied on its way.
  auto copy = std::make_shared<FileWrite>(write);
  writer_.write(std::move(write), scope_.lifetime(),
                [this, copy = std::move(copy), done = std::move(done), number, attempt](WriteResult written) {
                  settle(std::move(*copy), done, number, attempt, written);
                });
}

void RetryingFiles::settle(FileWrite write, const std::function<void(WriteResult)>& done,
                           std::uint64_t number, Attempt attempt, WriteResult written) {
  --underWay_;
  const Path file = write.file;
  const auto kept = kept_.find(file);
  if (written) {
    // The file holds this write or a newer one.
    if (kept != kept_.end() && kept->second.number < number) kept_.erase(kept);
  } else if (number == newest_[file]) {
    kept_.insert_or_assign(file, Kept{std::move(write), done, number});
  }
  if (!written && attempt == Attempt::Asked) {
    told_ = true;
    failed.emit(written);
  }
  // The caller learnt of the failure when it was asked; of a try again it hears only the success.
  if (written || attempt == Attempt::Asked) done(written);

  if (kept_.empty()) {
    timer_.end();
    nextRetry_ = firstRetry;
    if (underWay_ == 0 && std::exchange(told_, false)) safeAgain.emit();
  } else if (written) {
    retryKept();
  } else if (!timer_.alive()) {
    retryLater();
  }
}

void RetryingFiles::retryKept() {
  std::vector<Kept> again;
  for (const auto& [file, kept] : kept_) {
    if (!writer_.isWriting(file)) again.push_back(kept);
  }
  for (Kept& kept : again) hand(std::move(kept.write), std::move(kept.done), Attempt::Retry);
}

void RetryingFiles::retryLater() {
  loop_.after(timer_.restart(), nextRetry_, [this] {
    nextRetry_ = std::min(nextRetry_ * 2, longestRetry);
    timer_.end();
    retryKept();
  });
}

std::optional<std::string> RetryingFiles::read(const Path& file) const {
  const auto kept = kept_.find(file);
  if (kept == kept_.end() || writer_.isWriting(file)) return writer_.read(file);
  return kept->second.write.bytes;
}

void RetryingFiles::writeKeptNow() {
  retryKept();
  writer_.finish();
}

void RetryingFiles::forget(const Path& folder) {
  std::erase_if(kept_, [&](const auto& kept) {
    const Path& file = kept.first;
    return std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first == folder.end();
  });
}

}  // namespace zelvo
