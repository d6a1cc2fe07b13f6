#pragma once
// A marker for code generators: leave this member out. Nothing reads it yet.
class DoNotGenAttribute {};
