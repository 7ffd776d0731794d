/*
 * Keeps one shared stack of idle payload bundles so that messages can reuse them. Taking a bundle
 * pops it from the back; recovery clears it and pushes it there again.
 */
#include "core/DataBundle.h"

#include "engine/base/Log.h"

namespace zub {

std::vector<DataBundlePtr> DataBundle::m_defaultBundle;

DataBundle::DataBundle() = default;

DataBundlePtr DataBundle::getDefaultBundle() {
    if (m_defaultBundle.empty()) return std::make_shared<DataBundle>();
    DataBundlePtr bundle = std::move(m_defaultBundle.back());
    m_defaultBundle.pop_back();
    // Without this reset the next recovery would return early and the bundle would not reach the
    // pool again.
    bundle->m_inPool = false;
    return bundle;
}

bool DataBundle::haskey(const std::string& key) const {
    return m_dicParams.count(key) != 0;
}

void DataBundle::clearData() {
    m_dicParams.clear();
}

void DataBundle::recovery() {
    clearData();
    // The clearing comes first, so even a bundle already idle is emptied of late writes.
    if (m_inPool) return;
    // A bundle that no shared_ptr owns (one made on the stack) cannot be pooled.
    DataBundlePtr self = weak_from_this().lock();
    if (!self) return;
    m_inPool = true;
    m_defaultBundle.push_back(std::move(self));
}

size_t DataBundle::poolSize() {
    return m_defaultBundle.size();
}

void DataBundle::logDuplicateKey() {
    engine::Log::error("重复的key值");
}

void DataBundle::logMissingKey(const std::string& key) {
    engine::Log::info("没有key值为：" + key + "的相关内容");
}

}  // namespace zub
