/*
 * Turns a people model into the controller that fits its people type. The model is first brought
 * to VeskoPeopleModel so that the type can be read, then, for most cases, to the class the chosen
 * controller needs; ownership moves along at each step and ends with the controller. The
 * container, if still there, then injects the finished controller.
 */
#include "salon/rules/wiring/VeskoPeopleControllerFactory.h"

#include "platform/di/DiContainer.h"
#include "salon/rules/actors/ActorController.h"
#include "salon/rules/clients/ClientController.h"
#include "salon/rules/employees/EmployeeController.h"
#include "salon/rules/employees/EmployeeModel.h"
#include "salon/rules/people/VeskoPeopleController.h"
#include "salon/rules/stories/PropPeopleController.h"

namespace salon::rules {

namespace {

// The model as the class the controller works with; a model of another class is rebuilt over the same id
// and record.
template <class M, class From>
std::unique_ptr<M> AsModel(std::unique_ptr<From> model) {
    // The cast is tested before release, so ownership is given up only when the same object goes
    // on as M; otherwise `model` still owns the source and destroys it.
    if (auto* typed = dynamic_cast<M*>(model.get())) {
        model.release();
        return std::unique_ptr<M>(typed);
    }
    // Only the id and the record carry over; other state of the source is not kept. A client that
    // arrives as a plain PeopleModel is rebuilt twice, as VeskoPeopleModel and then as
    // ClientModel.
    return std::make_unique<M>(model->id, model->template_);
}

}  // namespace

std::shared_ptr<modules::people::PeopleController> VeskoPeopleControllerFactory::CreateController(
    std::unique_ptr<modules::people::PeopleModel> model) {
    if (!model) return nullptr;
    auto salonModel = AsModel<VeskoPeopleModel>(std::move(model));
    std::shared_ptr<VeskoPeopleController> controller;
    switch (salonModel->peopleType()) {
        case eVeskoPeopleType::Client:
            controller =
                std::make_shared<ClientController>(AsModel<ClientModel>(std::move(salonModel)), services_);
            break;
        case eVeskoPeopleType::MainCharacter:
        case eVeskoPeopleType::Employee:
            controller = std::make_shared<EmployeeController>(AsModel<EmployeeModel>(std::move(salonModel)),
                                                              services_);
            break;
        case eVeskoPeopleType::StoryActor:
        case eVeskoPeopleType::MainCharacterActor:
        case eVeskoPeopleType::EmployeeActor:
            controller =
                std::make_shared<ActorController>(AsModel<ActorModel>(std::move(salonModel)), services_);
            break;
        case eVeskoPeopleType::ClientActor:
        case eVeskoPeopleType::SpecificClientActor:
            controller = std::make_shared<ClientActorController>(
                AsModel<ClientActorModel>(std::move(salonModel)), services_);
            break;
        case eVeskoPeopleType::PropPeople:
            // Props work with the VeskoPeopleModel itself, so no second conversion is needed.
            controller = std::make_shared<PropPeopleController>(std::move(salonModel), services_);
            break;
        // A type without a case above still gets a controller, the general one, so a new type with
        // behaviour of its own needs its own case.
        default:
            controller = std::make_shared<VeskoPeopleController>(std::move(salonModel), services_);
            break;
    }
    // Injection follows construction, so a controller's constructor cannot rely on injected
    // members. Without a container the controller is returned uninjected.
    if (const auto container = container_.Get()) container->Inject(controller);
    return controller;
}

}  // namespace salon::rules
