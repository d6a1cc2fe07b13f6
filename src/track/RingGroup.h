#pragma once
// Records for grouping rings into runs: a linked list of items and a group that starts at one node, and the
// marker attribute of fields that split groups. Nothing builds them yet.
#include <memory>

class Item;

class RingNode {
public:
    explicit RingNode(Item* item) : Item_(item) {}
    Item* Item_ = nullptr;
    std::shared_ptr<RingNode> Next;
};

class RingGroup {
public:
    static RingGroup CreateGroup(std::shared_ptr<RingNode> node) {
        RingGroup group;
        group.Head = std::move(node);
        return group;
    }
    std::shared_ptr<RingNode> Head;
};

struct RingGroupSplitAttribute {};
