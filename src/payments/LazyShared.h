#pragma once

#include <memory>

// A record-valued field of the payment records: created empty on first use,
// so a record never lacks a part, and shared (not copied) when a caller
// puts an object of its own in place.
template <typename T>
class LazyShared {
public:
    T& operator*() const { return *ptr(); }
    T* operator->() const { return ptr().get(); }
    const std::shared_ptr<T>& ptr() const
    {
        if (!m_value)
            m_value = std::make_shared<T>();
        return m_value;
    }
    // A null pointer leaves the field to be created empty on next use.
    void set(std::shared_ptr<T> value) { m_value = std::move(value); }
    bool isCreated() const { return m_value != nullptr; }

private:
    mutable std::shared_ptr<T> m_value;
};
