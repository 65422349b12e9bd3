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
  bool FFollowed;
};

// For its lifetime, an outermost clone started on this thread moves a reference to a
// node outside the copied tree onto the copy of the one node of the tree that belongs to
// the same model object and is of the same class, when there is one. For copies that
// leave the query model: it keeps a sub-query's cached tree apart from the tree it stands
// in, and the sub-query's names stay bound to the model's own FROM nodes around it, of
// which the outer tree holds copies. Inside the model the references stay on the model's
// nodes, which move between model objects.
class TastCloneFollowModelObjects {
public:
  explicit TastCloneFollowModelObjects(bool follow);
  ~TastCloneFollowModelObjects();
  TastCloneFollowModelObjects(const TastCloneFollowModelObjects&) = delete;
  TastCloneFollowModelObjects& operator=(const TastCloneFollowModelObjects&) = delete;

private:
  bool FPrevious;
};

} // namespace vx
