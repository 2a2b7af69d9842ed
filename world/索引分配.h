#pragma once
// Identities of locations, cards and survivors. One rising counter serves all three kinds, so an
// identity never repeats within a save whatever its kind. The save keeps the counter's next value
// (下一个) and hands it back on load (至少), so identities made after a load cannot meet the
// loaded ones.
namespace 索引分配 {
// A fresh identity (1, 2, 3, ...).
int 新索引();
// The value the next 新索引 returns; saved with the save data.
int 下一个();
// Makes every later identity at least v; never lowers the counter.
void 至少(int v);
}  // namespace 索引分配
