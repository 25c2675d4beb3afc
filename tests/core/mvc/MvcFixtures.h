/*
 * Supplies the MVC tests with two model types and a view that records its drawing. Employee exists
 * beside Client so that a model of the wrong type can be passed to a view of Client.
 */
#pragma once

#include <memory>
#include <string>

#include "core/mvc/IModel.h"
#include "core/mvc/View.h"
#include "platform/objects/Cloneable.h"

namespace core::mvc::testing {

class Client : public IModel {
  public:
    explicit Client(std::string id = "") : id_(std::move(id)) {}
    std::string Id() const override { return id_; }
    void SetId(std::string id) override { id_ = std::move(id); }

  private:
    std::string id_;
};

class Employee : public IModel {
  public:
    std::string Id() const override { return "employee"; }
    void SetId(std::string) override {}
};

// Records what it was asked to draw.
class ClientView : public platform::Cloneable<ClientView, View<Client>> {
  public:
    // Counts each Show, also one with a null model, so a test can tell "drawn with nothing" from
    // "not drawn".
    int shows = 0;
    std::shared_ptr<Client> drawn;

  protected:
    void Show(const std::shared_ptr<Client>& model) override {
        ++shows;
        drawn = model;
    }
};

}  // namespace core::mvc::testing
