/*
 * Entries are only ever appended, so an index stays bound to its object, and each lookup resolves
 * the reference again to notice a destroyed one.
 */
#include "platform/jobs/TransformAccessArray.h"

namespace platform::jobs {

int TransformAccessArray::Add(Ref<GameObject> object) {
    if (objects_.size() >= capacity_) return -1;
    objects_.push_back(std::move(object));
    return static_cast<int>(objects_.size() - 1);
}

Transform* TransformAccessArray::TransformAt(std::size_t index) const {
    if (index >= objects_.size()) return nullptr;
    GameObject* object = objects_[index].Get();
    return object ? &object->transform() : nullptr;
}

}  // namespace platform::jobs
