#pragma once
// What the screens' code takes from their templates, declared once per template so that a
// template that lacks it stops loading with a content error naming the template and the element.
void 登记界面模板需要();
