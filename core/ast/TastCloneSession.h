#pragma once

namespace vx {

// Sets the clone running on this thread aside for its lifetime: the copies made inside
// belong to no running clone, whose references then never move onto them. For trees
// built and kept while a copy is being made (a cache filled on demand).
class TastCloneSessionPause {
public:
  TastCloneSessionPause();
  ~TastCloneSessionPause();
  TastCloneSessionPause(const TastCloneSessionPause&) = delete;
  TastCloneSessionPause& operator=(const TastCloneSessionPause&) = delete;

private:
  void* FPaused;
};

} // namespace vx
