#pragma once
// Identities of locations, cards and survivors. One rising counter serves all three kinds, so an
// identity never repeats within a save whatever its kind. Loading a save raises the counter past
// every identity the file holds (至少), so identities made after a load cannot meet loaded ones.
namespace 索引分配 {
// A fresh identity (1, 2, 3, ...).
int 新索引();
// Makes every later identity at least v; never lowers the counter.
void 至少(int 下限);
}  // namespace 索引分配
