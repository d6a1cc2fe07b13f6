#pragma once
// A marker for code generators: how a type should be packed. Nothing reads it yet.
enum class OptimizeFlag { Default = 0, PackAsTable = 1 };

class GCOptimizeAttribute {
public:
    explicit GCOptimizeAttribute(OptimizeFlag flag = OptimizeFlag::Default) : mFlag(flag) {}
    OptimizeFlag Flag() const { return mFlag; }

private:
    OptimizeFlag mFlag;
};
