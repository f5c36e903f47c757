// The garage's three looping lists (trucks, and the shown truck's paints and wheels) on the engine's recycling list
// view. A data source repeats its records `dataNumberMuti` times so that the list can loop; a cell shows a record's
// icon and lock mark. The centred cell at the end of a drag, or a tapped cell, tells the garage what was chosen.
#pragma once

#include <string>

#include "engine/reflect/object.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/list_view.h"
#include "game/core/data/records.h"

namespace engine {
class Image;
}

namespace game {

class Garage;
class ImageSpriteSizeSetter;
class ScrollerElementView;

/// The record-independent part of a list's data source.
class ScrollerControl : public engine::Component, public engine::ListViewDataSource {
 public:
  static void Describe(engine::Type<ScrollerControl>& type);

  /// Becomes the view's data source and loads.
  void OnStart() override;

  /// Rebuilds the data (the truck may have changed), reloads the view when asked, and fills the visible cells again.
  void FreshView(bool reloadData);
  /// Jumps at once so that item `i` of the second copy stands two cells in from the start edge; -1 is the last item
  /// of the first copy.
  void JumpTo(int i);

  int GetNumberOfCells(engine::ListView& list) override;
  float GetCellViewSize(engine::ListView& list, int dataIndex) override;
  engine::ListViewCell* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

  /// Records in one copy of the data.
  virtual int TargetCount() const = 0;
  bool loaded() const { return loaded_; }

  engine::Ref<engine::ListView> scroller;
  engine::Ref<ScrollerElementView> cellViewTemplate;
  engine::Ref<Garage> garage;
  float CellViewSize = 113;  ///< Canvas units along the scroll axis.

 protected:
  /// `_data` = the target list repeated `dataNumberMuti` times.
  virtual void RebuildData() = 0;
  virtual int DataCount() const = 0;
  /// Hands the cell its record at `dataIndex` of the data.
  virtual void SetCellData(ScrollerElementView& cell, int dataIndex) = 0;
  int Repeats() const;

 private:
  void Load();
  bool loaded_ = false;
};

template <class R>
class ScrollerControlOf : public ScrollerControl {
 public:
  /// The records listed; none in the base.
  virtual RecordList<R> targetList() const { return {}; }
  int TargetCount() const override { return static_cast<int>(targetList().size()); }

  RecordList<R> _data;

 protected:
  void RebuildData() override {
    const RecordList<R> target = targetList();
    _data.clear();
    for (int copy = 0; copy < Repeats(); ++copy) _data.insert(_data.end(), target.begin(), target.end());
  }
  int DataCount() const override { return static_cast<int>(_data.size()); }
};

/// A list's cell: the icon, the lock mark and which record of one copy it shows.
class ScrollerElementView : public engine::ListViewCell {
 public:
  static void Describe(engine::Type<ScrollerElementView>& type);

  /// The lock mark follows the record; the icon is loaded when the record names one.
  void RefreshCellView() override;
  virtual std::string iconPath() const { return {}; }
  virtual bool IsUnlocked() const { return true; }
  virtual void SetLock(bool isLock);
  virtual void OnClick() {}
  /// Centres this cell with a short linear jump, then reports it as a drag that ended on it would.
  void OnClick_Jump();

  engine::Ref<engine::Image> view;
  engine::Ref<ImageSpriteSizeSetter> viewSpriteSetter;
  engine::Ref<engine::SceneObject> lockObj;
  int number = 0;   ///< Index of the record within one copy.
  int _number = 0;  ///< `number` when the cell was tapped.
};

class BuyCarItemView : public ScrollerElementView {
 public:
  static void Describe(engine::Type<BuyCarItemView>& type);
  void SetData(RecordRef<CarData> record);
  std::string iconPath() const override;
  bool IsUnlocked() const override { return _data && _data->isunlcok.get(); }
  void OnClick() override { OnClick_Jump(); }

  RecordRef<CarData> _data;
};

class CarItemsView : public ScrollerElementView {
 public:
  enum class ItemType { wheel = 0, paint = 1 };

  static void Describe(engine::Type<CarItemsView>& type);
  void SetData(RecordRef<ItemData> record);
  std::string iconPath() const override;
  bool IsUnlocked() const override { return _data && _data->isunlcok.get(); }
  /// A paint cell also tints its icon with the paint.
  void RefreshCellView() override;
  /// Closes or opens the one-item unlock popup, then shows the item on the truck.
  void OnClick() override;
  /// Posts `changeDataMessage` with this cell as sender.
  void ChangeData();
  /// The popup's success: the item is unlocked and applied.
  void UnlockSuccess();

  RecordRef<ItemData> _data;
  ItemType type = ItemType::paint;
  std::string unlockMessage = "Do you wanna unlock this paint?";
  std::string changeDataMessage = "ChangeColor";
};

class BuyCarControl : public ScrollerControlOf<CarData> {
 public:
  static void Describe(engine::Type<BuyCarControl>& type);
  RecordList<CarData> targetList() const override;

 protected:
  void SetCellData(ScrollerElementView& cell, int dataIndex) override;
};

class CarItemsControlBase : public ScrollerControlOf<ItemData> {
 public:
  static void Describe(engine::Type<CarItemsControlBase>& type);

 protected:
  void SetCellData(ScrollerElementView& cell, int dataIndex) override;
};

class PaintItemControl : public CarItemsControlBase {
 public:
  static void Describe(engine::Type<PaintItemControl>& type);
  RecordList<ItemData> targetList() const override;
};

class WheelItemControl : public CarItemsControlBase {
 public:
  static void Describe(engine::Type<WheelItemControl>& type);
  RecordList<ItemData> targetList() const override;
};

}  // namespace game
