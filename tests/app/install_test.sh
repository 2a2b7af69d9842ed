#!/usr/bin/env bash
# Installs a build into a new temporary prefix and starts the installed game there, from another
# working folder, on a scripted headless run: the prefix holds the game, its content, the desktop
# entry and the icon, and the game plays the installed content (a region renamed in the installed
# table shows on the main page).
#
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > "$prefix/install.log"

for file in bin/lingxu \
  share/applications/lingxu.desktop \
  share/icons/hicolor/256x256/apps/lingxu.png \
  share/lingxu/resources/XML/道具.xml \
  share/lingxu/resources/画布.xml \
  share/lingxu/resources/图片/界面/背景.qoi \
  share/lingxu/resources/图片/卡牌/建筑/洞府.qoi \
  share/lingxu/resources/按钮音效/按钮.wav; do
  if [[ ! -f $prefix/$file ]]; then
    echo "not installed: $file"
    exit 1
  fi
done
if ! grep -qxF "Exec=\"$prefix/bin/lingxu\"" "$prefix/share/applications/lingxu.desktop"; then
  echo "the desktop entry does not start $prefix/bin/lingxu:"
  cat "$prefix/share/applications/lingxu.desktop"
  exit 1
fi

sed -i 's/名字="青石镇"/名字="安装镇"/' "$prefix/share/lingxu/resources/XML/据点.xml"
cat > "$prefix/start.txt" << 'SCRIPT'
frames 3
click 首页/新建游戏
frames 2
click 创建角色页面/开始
frames 10
expect-contains 主页据点/探索度 安装镇探索度
click 主页据点/探索1小时
frames 5
expect-player 时间 1
SCRIPT
mkdir "$prefix/elsewhere"
cd "$prefix/elsewhere"
"$prefix/bin/lingxu" --headless --script "$prefix/start.txt" --data-dir "$prefix/data"
test -f "$prefix/data/cd.txt" || {
  echo "the installed game saved nothing in its data folder"
  exit 1
}
echo "installed into $prefix and played there"
