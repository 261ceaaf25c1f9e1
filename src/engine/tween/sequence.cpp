/*
 * Builds a sequence as a tween whose track is a timeline of other motions. The sequence's own
 * motion handles delay, loops and ease, and its progress times its duration is the time on the
 * timeline. Parts are taken over from the tweener, so that only the timeline moves them. Adding
 * parts or intervals lengthens the duration.
 */
#include <algorithm>
#include <ranges>

#include "engine/core/stage.h"
#include "engine/tween/motion.h"

namespace tessory {
namespace {

class Timeline final : public Track {
 public:
  explicit Timeline(Stage& stage) : stage_(stage) {}

  void Add(double at, Motion& part) {
    auto owned = stage_.tweener().Release(part);
    // The tweener gives nothing for a motion it no longer holds, and the part is left out.
    if (!owned) return;
    // Keeps parts sorted by start, and those with equal starts in the order they were added.
    parts_.insert(std::ranges::upper_bound(parts_, at, {}, &Part::at), {at, std::move(owned)});
    Extend(at + part.Length());
  }

  void AddCallback(double at, Action action) {
    auto call = std::make_shared<Motion>(*motion->target, 0, std::make_unique<Track>());
    // Keeps the motion from being killed when it completes, so the callback can run again in the
    // next loop.
    call->nested = true;
    call->onComplete = std::move(action);
    parts_.insert(std::ranges::upper_bound(parts_, at, {}, &Part::at), {at, std::move(call)});
    Extend(at);
  }

  void Extend(double end) {
    motion->duration = std::max(motion->duration, static_cast<float>(end));
  }

  // In an incremental loop 2.25 becomes 0.25, while 2 becomes 1, the end of a pass and not the
  // start of the next.
  void Apply(float progress) override {
    // An incremental loop repeats its parts as they are.
    if (progress > 1 && motion->loopKind == Loop::Incremental) progress -= std::ceil(progress) - 1;
    const double time = progress * motion->duration;
    time < time_ ? PlayBackTo(time) : PlayOnTo(time);
  }

  void Reset() override {
    // Puts the values back before the parts forget their times.
    PlayBackTo(0);
    for (const Part& part : parts_) part.motion->Reset();
  }

  Motion* motion = nullptr;
  double lastAppendAt = 0;

 private:
  struct Part {
    double at;
    std::shared_ptr<Motion> motion;
  };

  void PlayOnTo(double time) {
    // Set before any part runs: a callback that rewinds changes time_, which ends the loop.
    time_ = time;
    // A part's callback may kill or rewind the sequence.
    for (size_t i = 0; i < parts_.size() && motion->IsAlive() && time_ == time; ++i) {
      if (time >= parts_[i].at - Motion::kSlack) parts_[i].motion->Seek(time - parts_[i].at);
    }
  }

  // Goes backwards so that, of parts that change the same value, the earliest has the last word.
  // From 4 back to 2, a part at 1 of length 2 is shown at its own time 1. Show runs none of the
  // part's callbacks.
  void PlayBackTo(double time) {
    for (const Part& part : parts_ | std::views::reverse) {
      const bool isCrossed = part.at < time_ && part.at + part.motion->Length() >= time;
      if (isCrossed) part.motion->Show(time - part.at);
    }
    time_ = time;
  }

  Stage& stage_;
  std::vector<Part> parts_;
  double time_ = 0;
};

Timeline& TimelineOf(Motion& motion) { return static_cast<Timeline&>(*motion.track); }

}  // namespace

Sequence::Sequence(TweenTarget owner)
    : Tween(Tweener::Start(owner, 0, std::make_unique<Timeline>(owner.stage))) {
  // The timeline reads and extends its motion's duration, so it needs this link before any part is
  // added.
  TimelineOf(*motion()).motion = motion();
}

// The empty interval moves the joining point to the current end. After 2 seconds of sequence the
// tween starts at 2, and so does one joined next.
Sequence Sequence::Append(const Tween& tween) const { return AppendInterval(0).Join(tween); }

Sequence Sequence::Join(const Tween& tween) const {
  return motion() ? Insert(TimelineOf(*motion()).lastAppendAt, tween) : *this;
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
  if (motion() && tween.motion()) TimelineOf(*motion()).Add(at, *tween.motion());
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (!motion()) return *this;
  TimelineOf(*motion()).lastAppendAt = motion()->duration;
  motion()->duration += seconds;
  return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
  return motion() ? InsertCallback(motion()->duration, std::move(action)) : *this;
}

Sequence Sequence::InsertCallback(float at, Action action) const {
  if (motion()) TimelineOf(*motion()).AddCallback(at, std::move(action));
  return *this;
}

}  // namespace tessory
