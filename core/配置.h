#pragma once
// Configuration values shipped under resources/配置/: small XML files of
//   <配置><项 名="key" 值="value"/></配置>
// read through the resource loader. Links, advertising identifiers and gift codes live there,
// not in the code.
#include <map>
#include <string>
#include <vector>

namespace 配置 {

// The value of key in the file at resource path 文件 ("配置/社区"), or empty when absent.
std::string 值(const std::string& 文件, const std::string& 键);
// 格式 with every "{i}" replaced by 值[i]; a placeholder without a value stays as it is.
std::string 填入(std::string 格式, const std::vector<std::string>& 值);
// Every key of the file with its value (the first of a key met twice); empty when absent.
std::map<std::string, std::string> 全部(const std::string& 文件);

}  // namespace 配置
