#pragma once

// What a view of an observable collection answers when the collection
// changes. Positions are 1-based and name the collection as it now stands
// (for RemoveItem, the position the removed item had).
class TableView {
public:
    virtual ~TableView() = default;

    virtual void Clear() = 0;
    virtual void AppendItem(int index) = 0;
    virtual void InsertItem(int index) = 0;
    virtual void ChangeItem(int index) = 0;
    virtual void RemoveItem(int index) = 0;
};
